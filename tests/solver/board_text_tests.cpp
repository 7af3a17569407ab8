#include "board_fixture.h"
#include "tools/solve/solve_command.h"

#include <string>

namespace {

using namespace solver_testing;

TEST(BoardText, TokensRoundTripInTheirPrintedOrder)
{
    struct Case {
        const char* parsed;
        const char* printed;
    };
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
    for (const Case& c : cases) {
        mainType cell;
        ASSERT_TRUE(ParseCellToken(c.parsed, cell)) << c.parsed;
        EXPECT_EQ(FormatCellToken(cell), c.printed) << c.parsed;
    }

    mainType row;
    ASSERT_TRUE(ParseCellToken("H", row));
    EXPECT_TRUE(row.lineBlast && row.blastsRow && !row.blastsColumn);
    mainType flagOnly;
    ASSERT_TRUE(ParseCellToken("v", flagOnly));
    EXPECT_TRUE(!flagOnly.lineBlast && flagOnly.blastsColumn);

    for (const char* bad : {"0", "7", "X", "", "1.", "q"}) {
        mainType cell;
        EXPECT_FALSE(ParseCellToken(bad, cell)) << bad;
    }
}

TEST(BoardText, HeadersPositionsAndErrors)
{
    BoardText parsed;
    std::string error;
    const std::string board = "# a comment\n\nanchor 10 700\nmoves 3\n" + std::string(kEmptyRow) + "\n" +
                              std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + ". . . . . . . . 2S\n";
    ASSERT_TRUE(ParseBoardText(board, parsed, error)) << error;
    EXPECT_EQ(parsed.movesLeft, 3);
    EXPECT_EQ(parsed.board.size(), 81);
    EXPECT_EQ(parsed.board[0].x, 10 + 122);
    EXPECT_EQ(parsed.board[0].y, 700 - 533);
    EXPECT_EQ(parsed.board[80].x, 10 + 122 + 71 * 8);
    EXPECT_EQ(parsed.board[80].y, 700 - 533 + 63 * 8);
    EXPECT_EQ(FormatCellToken(parsed.board[80]), "2S");
    EXPECT_EQ(FormatBoardText(parsed.board).substr(8 * kEmptyRow.size()), ". . . . . . . . 2S\n");

    const std::string eightRows = std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                  std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                                  std::string(kEmptyRow) + std::string(kEmptyRow);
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
    const std::string rows = std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                             std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                             std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow);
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
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.why << ": " << error;
    }

    // The edges themselves are coordinates the program gives.
    for (const std::string& text :
         {"anchor 0 533\nmoves 0\n" + rows, "anchor 32077 32767\nmoves 9999\n" + rows}) {
        BoardText parsed;
        std::string error;
        EXPECT_TRUE(ParseBoardText(text, parsed, error)) << text << error;
    }
    BoardText corner;
    std::string error;
    ASSERT_TRUE(ParseBoardText("anchor 32077 32767\n" + rows, corner, error)) << error;
    EXPECT_EQ(corner.board[80].x, 32767);
    EXPECT_EQ(corner.board[80].y, 32767 - 533 + 63 * 8);
}

TEST(SolveCommand, RefusesAnEvaluationDepthTheSearchNeverUses)
{
    const std::string rows = std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                             std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                             std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow);
    std::string output;
    std::string error;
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
    const std::string input = std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                              std::string(kEmptyRow) + ". . 1 . . . . . .\n" + "1 1 2 1 1 . . . .\n";
    std::string output;
    std::string error;
    ASSERT_TRUE(RunSolveCommand({"evaluate", "74", "65", "0"}, input, output, error)) << error;
    EXPECT_EQ(output, "score 10005\n" + std::string(kEmptyRow) + std::string(kEmptyRow) +
                          std::string(kEmptyRow) + std::string(kEmptyRow) + std::string(kEmptyRow) +
                          std::string(kEmptyRow) + std::string(kEmptyRow) + ". . 2 . . . . . .\n" +
                          ". . C . . . . . .\n" +
                          "colour 122,571 193,571 264,571 335,571 406,571\nline \nsquare \n");
}

TEST(SolveCommand, SearchPrintsTheMoveAndItsSignature)
{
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
    EXPECT_EQ(output, "move -1 -1\ntotal 0\npoints -1,-1 -1,-1\ncolour \nline \nsquare \nevaluations 0\n");
}

TEST(SolveCommand, RejectsBadArgumentsAndBoards)
{
    std::string output;
    std::string error;
    const std::string board(9 * kEmptyRow.size(), ' ');
    EXPECT_FALSE(RunSolveCommand({}, board, output, error));
    EXPECT_FALSE(RunSolveCommand({"evaluate", "1", "2"}, board, output, error));
    EXPECT_FALSE(RunSolveCommand({"evaluate", "81", "80", "0"}, board, output, error));
    EXPECT_FALSE(RunSolveCommand({"evaluate", "-1", "0", "0"}, board, output, error));
    EXPECT_FALSE(RunSolveCommand({"search"}, "1 2 3\n", output, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
