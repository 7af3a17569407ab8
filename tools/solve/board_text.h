// The text form of a board used to hand-make boards and to debug misplays.
//
//   anchor AX AY     optional; cell (r, c) is at x = AX + 122 + 71c, y = AY - 533 + 63r;
//                    the anchor and every cell point lie within window coordinates 0 to 32767
//   moves N          optional; the moves left that shorten the look-ahead, 0 to 9999
//   9 lines of 9 tokens, row 0 first; blank lines and lines starting with # are ignored.
// The headers come before the rows. A line of other than 9 words that starts with no token is
// a header line, so a misspelt header is refused as an unknown word. A text that starts with a
// byte order mark is refused: the format is plain ASCII.
//
// A token is "." for a default cell, else characters (printed in this order, parsed in any):
// 1-6 colour, H/V line piece clearing its row/column (HV both, B neither), h/v the direction
// flag without a line piece, Q square piece, C colour piece, L lock, U underlay, S sinker,
// F fixed obstacle, M movable obstacle, K marked.
#pragma once

#include "solver/board.h"
#include "solver/solver_state.h"

#include <string>
#include <string_view>
#include <vector>

struct BoardText {
    Board board;
    int movesLeft = 0;
};

// False with a one-line reason, starting with the line it is about, when the text is not a
// board the program could have read; a word of the text in it is shown by ShowWord.
[[nodiscard]] bool ParseBoardText(std::string_view text, BoardText& parsed, std::string& error);
[[nodiscard]] bool ParseCellToken(std::string_view token, mainType& cell);
[[nodiscard]] std::string FormatCellToken(const mainType& cell);
// Nine lines, each ending in a newline.
[[nodiscard]] std::string FormatBoardText(const Board& board);
// The words of a line, split at white space.
[[nodiscard]] std::vector<std::string> SplitWords(std::string_view line);
// "X,Y X,Y ..." (empty for an empty list).
[[nodiscard]] std::string FormatPoints(const PointList& points);
