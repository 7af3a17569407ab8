/*
 * Tests the solver's text form of a board and the solve command that reads it. A cell is written
 * as a token of at most one digit plus letters, and a board as optional headers followed by nine
 * rows of nine tokens. Parsing turns a board into cells with window positions, and printing turns
 * cells back into text. ShowWord makes refused words fit to print. RunSolveCommand parses a board
 * the same way, then evaluates one swap or searches for a move, and prints the result. Each
 * refusal is checked by its whole message or by the line number that starts it.
 */
#include "board_fixture.h"
#include "tools/solve/shown_word.h"
#include "tools/solve/solve_command.h"

#include <string>

namespace {

using namespace solver_testing;

// The text of a board of nine empty rows and no headers.
std::string EmptyBoardText()
{
    std::string rows;
    for (int row = 0; row < Board::kSide; ++row) {
        rows += kEmptyRow;
    }
    return rows;
}

TEST(BoardText, TokensRoundTripInTheirPrintedOrder)
{
    struct Case {
        const char* parsed;
        const char* printed;
    };
    // Parsing takes the digit and the letters in any order, but printing writes the digit first
    // and then the letters in its own fixed order. So "VH4" prints as "4HV", and the ten lower-
    // and upper-case flags in the long case come back in exactly reversed order.
    const Case cases[] = {
        {".", "."},
        {"3", "3"},
        {"2H", "2H"},
        {"V1", "1V"},
        {"VH4", "4HV"},
        {"5B", "5B"},
        {"h", "h"},
        {"v", "v"},
        {"Q6", "6Q"},
        {"C", "C"},
        {"L1", "1L"},
        {"U", "U"},
        {"S", "S"},
        {"F", "F"},
        {"M", "M"},
        {"K1", "1K"},
        {"KMFSULCQvh", "hvQCLUSFMK"},
        {"UB2", "2BU"},
    };
    // Each case is parsed into a fresh default cell, so no flag is left over from the case before
    // it.
    for (const Case& c : cases) {
        mainType cell;
        ASSERT_TRUE(ParseCellToken(c.parsed, cell)) << c.parsed;
        EXPECT_EQ(FormatCellToken(cell), c.printed) << c.parsed;
    }

    // Upper-case "H" sets both lineBlast and blastsRow, while lower-case "v" sets blastsColumn
    // alone. A row or column flag can therefore exist on a cell that is not a line piece.
    mainType row;
    ASSERT_TRUE(ParseCellToken("H", row));
    EXPECT_TRUE(row.lineBlast && row.blastsRow && !row.blastsColumn);
    mainType flagOnly;
    ASSERT_TRUE(ParseCellToken("v", flagOnly));
    EXPECT_TRUE(!flagOnly.lineBlast && flagOnly.blastsColumn);

    // Refused tokens: digits outside 1 to 6, an unknown letter, the empty token, a trailing
    // character that is not a flag, and a lower-case letter that has no meaning as a flag.
    for (const char* bad : {"0", "7", "X", "", "1.", "q"}) {
        mainType cell;
        EXPECT_FALSE(ParseCellToken(bad, cell)) << bad;
    }
}

TEST(BoardText, HeadersPositionsAndErrors)
{
    BoardText parsed;
    std::string error;
    // A comment line and a blank line are skipped before the headers. A blank line between row 0
    // and row 1 is also accepted, and the last row carries the only non-empty cell.
    const std::string board = "# a comment\n\nanchor 10 700\nmoves 3\n" + std::string(kEmptyRow) + "\n" +
                              std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + ". . . . . . . . 2S\n";
    ASSERT_TRUE(ParseBoardText(board, parsed, error)) << error;
    EXPECT_EQ(parsed.movesLeft, 3);
    EXPECT_EQ(parsed.board.size(), 81);
    // Cell positions come from the anchor: x = anchor x + 122 + 71 * column and y = anchor y - 533
    // + 63 * row. For cell 80 (row 8, column 8) with anchor 10 700, that gives x = 700 and y =
    // 671.
    EXPECT_EQ(parsed.board[0].x, 10 + 122);
    EXPECT_EQ(parsed.board[0].y, 700 - 533);
    EXPECT_EQ(parsed.board[80].x, 10 + 122 + 71 * 8);
    EXPECT_EQ(parsed.board[80].y, 700 - 533 + 63 * 8);
    EXPECT_EQ(FormatCellToken(parsed.board[80]), "2S");
    // Skipping the first eight printed rows leaves only row 8. This shows that printing writes no
    // headers and puts each row on its own line.
    EXPECT_EQ(FormatBoardText(parsed.board).substr(8 * kEmptyRow.size()), ". . . . . . . . 2S\n");

    const std::string eightRows = std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                  std::string(kEmptyRow) + std::string(kEmptyRow);
    // Each of these must fail with a message: eight rows, ten rows, a row of eight tokens, a digit
    // outside the accepted range, an anchor with only one value, and a moves header whose value is
    // not a number.
    const std::string bad[] = {
        eightRows,
        eightRows + std::string(kEmptyRow) + std::string(kEmptyRow),
        eightRows + ". . . . . . . .\n",
        eightRows + ". . . . . . . . 9\n",
        "anchor 1\n" + eightRows + std::string(kEmptyRow),
        "moves x\n" + eightRows + std::string(kEmptyRow),
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(ParseBoardText(text, parsed, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

// Only what the program can read reaches the solver: window coordinates, four digits of moves
// left. Each refusal names the line it is about.
TEST(BoardText, RefusesValuesTheProgramCannotReadNamingTheLine)
{
    const std::string rows = EmptyBoardText();
    struct Case {
        std::string text;
        const char* line; // the start of the reason
        const char* why;
    };
    const Case cases[] = {
        {"anchor 2147483647 0\n" + rows, "line 1: ", "cell centres would overflow"},
        {"anchor 0 2147483647\n" + rows, "line 1: ", "sums of heights would overflow"},
        {"moves -2147483648\n" + rows, "line 1: ", "the look-ahead limit would overflow"},
        {"# hand-made\n\nmoves 3\nanchor -1 600\n" + rows, "line 4: ", "left of the window"},
        {"anchor 0 532\n" + rows, "line 1: ", "row 0 above the window"},
        {"anchor 32078 600\n" + rows, "line 1: ", "column 8 right of x 32767"},
        {"anchor 0 32768\n" + rows, "line 1: ", "the anchor below y 32767"},
        {"moves -1\n" + rows, "line 1: ", "negative moves left"},
        {"moves 10000\n" + rows, "line 1: ", "five digits of moves left"},
        {"moves 99999999999\n" + rows, "line 1: ", "not an int"},
        {rows.substr(0, 4 * kEmptyRow.size()) + "1 2 3\n", "line 5: ", "a short row"},
        {rows + kEmptyRow.data(), "line 10: ", "a tenth row"},
    };
    for (const Case& c : cases) {
        BoardText parsed;
        std::string error;
        EXPECT_FALSE(ParseBoardText(c.text, parsed, error)) << c.why;
        // rfind with a start position of 0 only matches at the very beginning, so this checks that
        // the message begins with the line number.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.why << ": " << error;
    }

    // The edges themselves are coordinates the program gives.
    for (const std::string& text :
         {"anchor 0 533\nmoves 0\n" + rows, "anchor 32077 32767\nmoves 9999\n" + rows}) {
        BoardText parsed;
        std::string error;
        EXPECT_TRUE(ParseBoardText(text, parsed, error)) << text << error;
    }
    // Anchor 32077 32767 puts cell 80 at x = 32077 + 122 + 568 = 32767, the largest x that is
    // accepted. The passing case before this shows that 9999 moves left is also accepted.
    BoardText corner;
    std::string error;
    ASSERT_TRUE(ParseBoardText("anchor 32077 32767\n" + rows, corner, error)) << error;
    EXPECT_EQ(corner.board[80].x, 32767);
    EXPECT_EQ(corner.board[80].y, 32767 - 533 + 63 * 8);
}

// A refusal shows a word so that no input floods the terminal or reaches it as control bytes.
TEST(ShowWord, CutsAtFortyBytesAndEscapesWhatIsNotPrintable)
{
    using namespace std::string_literals;
    // Forty bytes is the cut-off. Bytes from space to tilde print as they are, and every other
    // byte is written as a backslash, an x and two upper-case hex digits.
    const std::string forty(40, 'A');
    struct Case {
        std::string word;
        std::string shown;
        const char* why;
    };
    // A backslash in the input is doubled. This keeps an escape the function writes distinct from
    // the same characters typed literally.
    const Case cases[] = {
        {"", "", "nothing to show"},
        {"Anchor", "Anchor", "a plain word as it is"},
        {" ~", " ~", "space and tilde are the ends of printable ASCII"},
        {"\x1F\x7F", "\\x1F\\x7F", "just outside printable ASCII"},
        {"\x1B[2J", "\\x1B[2J", "a terminal's clear-screen sequence"},
        {"a\0b"s, "a\\x00b", "a zero byte"},
        {"\xEF\xBB\xBF", "\\xEF\\xBB\\xBF", "bytes past ASCII, a byte order mark"},
        {"a\\x41", "a\\\\x41", "a backslash is doubled, so an escape reads one way"},
        {forty, forty, "forty bytes are shown whole"},
        {forty + "B", forty + "...", "the forty-first byte is cut"},
        {forty + std::string(100000, 'B'), forty + "...", "a long word is cut to forty bytes"},
        {std::string(41, '\x01'), [] {
             // Forty control bytes grow to 160 characters once escaped, which proves the cut is
             // measured on input bytes rather than on the printed text.
             std::string escaped;
             for (int k = 0; k < 40; ++k) {
                 escaped += "\\x01";
             }
             return escaped + "...";
         }(),
         "forty bytes are counted before escaping"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowWord(c.word), c.shown) << c.why;
    }
}

// A misspelt header or a byte order mark is named as such, not taken for a short row; a word
// in a reason is shown cut and escaped.
TEST(BoardText, NamesTheWordItRefuses)
{
    const std::string rows = EmptyBoardText();
    const std::string forty(40, 'A');
    struct Case {
        std::string text;
        std::string error;
        const char* why;
    };
    // A three-byte order mark is refused on its own only at the very start of the input. Two bytes
    // of it, or a mark on a later line, count as part of an unknown word. A line of nine words is
    // taken as a row even when its first word is a header name, and a line starting with a valid
    // token is taken as a row.
    const Case cases[] = {
        {"\xEF\xBB\xBFmoves 3\n" + rows, "line 1: byte order mark", "before a header"},
        {"\xEF\xBB\xBF" + rows, "line 1: byte order mark", "before the rows"},
        {"\xEF\xBB\xBF", "line 1: byte order mark", "alone"},
        {"\xEF\xBBmoves 3\n" + rows, "line 1: unknown word \\xEF\\xBBmoves", "two bytes of a mark are a word"},
        {"# note\n\xEF\xBB\xBFmoves 3\n" + rows, "line 2: unknown word \\xEF\\xBB\\xBFmoves",
         "a mark after the first line is part of a word"},
        {"Anchor 0 600\n" + rows, "line 1: unknown word Anchor", "a capital letter"},
        {"# hand-made\n\nmove 3\n" + rows, "line 3: unknown word move", "after a comment and a blank line"},
        {"moves 3\nsize 9\n" + rows, "line 2: unknown word size", "after a header"},
        {"anchor\n" + rows, "line 1: anchor needs two integers", "a known header without values"},
        {rows + "moves 3\n", "line 10: moves must come before the board rows", "after the rows"},
        {rows.substr(0, 2 * kEmptyRow.size()) + "anchor 0 600\n" + rows,
         "line 3: anchor must come before the board rows", "between the rows"},
        {"moves 1 2 3 4 5 6 7 8\n" + rows, "line 1: row 0: bad token moves", "nine words are a row"},
        {"1 L\n" + rows, "line 1: row 0 does not hold 9 tokens", "a short row starts with a token"},
        {forty + "B 0 600\n" + rows, "line 1: unknown word " + forty + "...", "a long header word"},
        {"1 2 " + forty + std::string(1000, 'B') + " . . . . . .\n" + rows,
         "line 1: row 0: bad token " + forty + "...", "a long token"},
        {std::string("1 2 3 \x1B[2J\0 . . . . .\n", 22) + rows, "line 1: row 0: bad token \\x1B[2J\\x00",
         "control and zero bytes"},
    };
    for (const Case& c : cases) {
        BoardText parsed;
        std::string error;
        EXPECT_FALSE(ParseBoardText(c.text, parsed, error)) << c.why;
        EXPECT_EQ(error, c.error) << c.why;
    }
}

// The search swaps a cell only with its neighbour left, right, above or below (index = row * 9
// + column), so evaluate takes no other pair.
TEST(SolveCommand, EvaluatesOnlySwapsOfNeighbours)
{
    const std::string rows = EmptyBoardText();
    struct Case {
        int first;
        int second;
        bool taken;
        const char* why;
    };
    // Index 8 is row 0, column 8, and index 9 is row 1, column 0. They differ by 1 but are on
    // different rows, so the pair is refused, just like the diagonal pair 8 and 16.
    const Case cases[] = {
        {40, 41, true, "right"},
        {41, 40, true, "left"},
        {40, 31, true, "above"},
        {40, 49, true, "below"},
        {0, 1, true, "the top-left corner"},
        {79, 80, true, "the bottom-right corner"},
        {8, 17, true, "down the last column"},
        {40, 40, false, "the same cell"},
        {0, 80, false, "far cells"},
        {8, 9, false, "the end of row 0 and the start of row 1"},
        {9, 8, false, "the start of row 1 and the end of row 0"},
        {71, 72, false, "the end of row 7 and the start of row 8"},
        {40, 50, false, "diagonal, down-right"},
        {40, 30, false, "diagonal, up-left"},
        {8, 16, false, "diagonal, across the row end"},
        {40, 42, false, "two columns apart"},
        {40, 58, false, "two rows apart"},
    };
    for (const Case& c : cases) {
        std::string output;
        std::string error;
        const bool taken = RunSolveCommand(
            {"evaluate", std::to_string(c.first), std::to_string(c.second), "0"}, rows, output, error);
        EXPECT_EQ(taken, c.taken) << c.why << ": " << error;
        if (!c.taken) {
            EXPECT_EQ(error, "cells " + std::to_string(c.first) + " and " + std::to_string(c.second) +
                                 " are not neighbours in one row or one column, the only swaps the search "
                                 "evaluates")
                << c.why;
            EXPECT_TRUE(output.empty()) << c.why;
        }
    }

    // Counted over every ordered pair: 9 rows of 8 side-by-side pairs and 9 columns of 8
    // pairs one above the other, each in both orders.
    int taken = 0;
    // For every ordered pair from 0 to 80, the command returns true only for a valid swap, so
    // adding up the results counts the accepted pairs.
    for (int first = 0; first < Board::kCells; ++first) {
        for (int second = 0; second < Board::kCells; ++second) {
            std::string output;
            std::string error;
            taken += RunSolveCommand({"evaluate", std::to_string(first), std::to_string(second), "0"}, rows,
                                     output, error);
        }
    }
    // The total is 2 * (72 + 72) = 288.
    EXPECT_EQ(taken, 2 * (9 * 8 + 9 * 8));
}

TEST(SolveCommand, RefusesAnEvaluationDepthTheSearchNeverUses)
{
    const std::string rows = EmptyBoardText();
    std::string output;
    std::string error;
    // Only depths 0, 1 and 2 are accepted. A refused depth leaves the output empty and names DEPTH
    // in the message.
    for (const char* depth : {"2147483647", "3", "-1"}) {
        output.clear();
        EXPECT_FALSE(RunSolveCommand({"evaluate", "0", "1", depth}, rows, output, error)) << depth;
        EXPECT_NE(error.find("DEPTH"), std::string::npos) << error;
        EXPECT_TRUE(output.empty());
    }
    for (const char* depth : {"0", "1", "2"}) {
        EXPECT_TRUE(RunSolveCommand({"evaluate", "0", "1", depth}, rows, output, error)) << depth << error;
    }
}

TEST(SolveCommand, EvaluatePrintsScoreSettledBoardAndHints)
{
    // Row 7 has a 1 in column 2 and row 8 reads 1 1 2 1 1. Cell 74 is row 8, column 2, and cell 65
    // is row 7, column 2, so swapping them makes five 1s across row 8.
    const std::string input = std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + ". . 1 . . . . . .\n" + "1 1 2 1 1 . . . .\n";
    std::string output;
    std::string error;
    ASSERT_TRUE(RunSolveCommand({"evaluate", "74", "65", "0"}, input, output, error)) << error;
    // After the swap, the 2 sits in row 7 and a C is left in row 8, column 2. The colour hints
    // list the five cells of row 8 at x = 122 + 71 * column, for columns 0 to 4.
    EXPECT_EQ(output, "score 10005\n" + std::string(kEmptyRow) + std::string(kEmptyRow) +
                          std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                          std::string(kEmptyRow) + std::string(kEmptyRow) + ". . 2 . . . . . .\n" +
                          ". . C . . . . . .\n" +
                          "colour 122,571 193,571 264,571 335,571 406,571\nline \nsquare \n");
}

TEST(SolveCommand, SearchPrintsTheMoveAndItsSignature)
{
    // Swapping cell 9 (row 1, column 0) with cell 18 (row 2, column 0) puts a 1 in front of the
    // two 1s in row 2. The answer's points are those two cells' positions, at x 122 and y 130 and
    // 193.
    const std::string input = "moves 1\n" + std::string(kEmptyRow) + "1 . . . . . . . .\n" +
                              "2 1 1 . . . . . .\n" + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow);
    std::string output;
    std::string error;
    ASSERT_TRUE(RunSolveCommand({"search"}, input, output, error)) << error;
    EXPECT_EQ(output, "move 9 18\ntotal 3\npoints 122,130 122,193\ncolour \nline \nsquare \nevaluations 1\n");

    ASSERT_TRUE(RunSolveCommand({"search"},
                                "moves 1\n" + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                    std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                    std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                    std::string(kEmptyRow),
                                output, error));
    // A board with no move prints -1 for both the cells and the points, and reports zero
    // evaluations.
    EXPECT_EQ(output, "move -1 -1\ntotal 0\npoints -1,-1 -1,-1\ncolour \nline \nsquare \nevaluations 0\n");
}

TEST(SolveCommand, RejectsBadArgumentsAndBoards)
{
    std::string output;
    std::string error;
    // The board is all spaces, the same length as nine rows, so it holds no tokens at all.
    const std::string board(9 * kEmptyRow.size(), ' ');
    EXPECT_FALSE(RunSolveCommand({}, board, output, error));
    // Refused arguments, in order: evaluate with no depth, a cell index of 81 past the last cell,
    // and a negative index. The last case is search on a one-row board.
    EXPECT_FALSE(RunSolveCommand({"evaluate", "1", "2"}, board, output, error));
    EXPECT_FALSE(RunSolveCommand({"evaluate", "81", "80", "0"}, board, output, error));
    EXPECT_FALSE(RunSolveCommand({"evaluate", "-1", "0", "0"}, board, output, error));
    EXPECT_FALSE(RunSolveCommand({"search"}, "1 2 3\n", output, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
