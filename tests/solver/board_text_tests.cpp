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
