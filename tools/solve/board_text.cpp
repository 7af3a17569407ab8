/*
 * Reads and writes the solve tool's plain-text board. ParseBoardText takes optional anchor and
 * moves header lines, which must come before exactly nine rows of nine cell tokens. It then gives
 * each cell a window point derived from the anchor. ParseCellToken turns one token into cell
 * flags, and FormatCellToken and FormatBoardText write tokens back in a fixed letter order. Blank
 * lines and lines starting with # are skipped, and each failure leaves a message that names its
 * line.
 */
#include "tools/solve/board_text.h"

#include "tools/solve/shown_word.h"

#include <sstream>
#include <vector>

namespace {

constexpr int kDefaultAnchorX = 0;
constexpr int kDefaultAnchorY = 600;

// What the program itself can hand the solver; the tool takes nothing else, so no board text
// reaches arithmetic that the program's own values never reach.
// Window coordinates travel as signed 16-bit values in mouse messages, and a cell of the game
// window is never left of or above it.
constexpr int kCoordinateMin = 0;
constexpr int kCoordinateMax = 32767;
// The moves-left number is read from a field four digits wide.
constexpr int kMovesLeftMin = 0;
constexpr int kMovesLeftMax = 9999;

// Editors on Windows may save text with it; the format has none, and without this check the
// mark would be taken for part of the first word.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool ParseInt(const std::string& word, int& value)
{
    std::istringstream in(word);
    // The whole word must be consumed: "12" parses, "12x" leaves eof unset and fails, and a value
    // beyond int's range sets failbit.
    return (in >> value) && in.eof();
}

// Takes long long so that ParseBoardText can check the corner sums before they are narrowed to
// int.
bool IsCoordinate(long long value)
{
    return value >= kCoordinateMin && value <= kCoordinateMax;
}

std::string Range(int low, int high)
{
    return std::to_string(low) + " to " + std::to_string(high);
}

bool IsCellToken(std::string_view word)
{
    mainType cell;
    return ParseCellToken(word, cell);
}

// A line of nine words is a board row; any other line that starts with no cell token names a
// header, so a misspelt header is reported as a word, not as a short row.
bool IsHeaderLine(const std::vector<std::string>& words)
{
    // A nine-word line is always taken as a row, so e.g. "anchor 1 2 3 4 5 6 7 8" is reported as a
    // bad token, not as a header.
    return words.size() != static_cast<std::size_t>(Board::kSide) && !IsCellToken(words[0]);
}

} // namespace

bool ParseCellToken(std::string_view token, mainType& cell)
{
    // A lone dot leaves the cell's incoming values untouched.
    if (token == ".") {
        return true;
    }
    // Letters set flags on top of the cell's existing values, and a digit sets the colour; "3H"
    // gives colour 3 with a row line blast, and a later digit overwrites an earlier one.
    for (const char ch : token) {
        switch (ch) {
        case 'H':
            cell.lineBlast = 1;
            cell.blastsRow = 1;
            break;
        case 'V':
            cell.lineBlast = 1;
            cell.blastsColumn = 1;
            break;
        case 'B':
            cell.lineBlast = 1;
            break;
        case 'h':
            cell.blastsRow = 1;
            break;
        case 'v':
            cell.blastsColumn = 1;
            break;
        case 'Q':
            cell.squareBlast = 1;
            break;
        case 'C':
            cell.colourBlast = 1;
            break;
        case 'L':
            cell.locked = 1;
            break;
        case 'U':
            cell.underlay = 1;
            break;
        case 'S':
            cell.sinker = 1;
            break;
        case 'F':
            cell.fixedObstacle = 1;
            break;
        case 'M':
            cell.movableObstacle = 1;
            break;
        case 'K':
            cell.marked = 1;
            break;
        default:
            if (ch < '1' || ch > '6') {
                return false;
            }
            cell.colour = static_cast<std::uint32_t>(ch - '0');
        }
    }
    // The loop never runs for an empty token, so an empty token is rejected here.
    return !token.empty();
}

bool ParseBoardText(std::string_view text, BoardText& parsed, std::string& error)
{
    // Starting from Board::Full means cells written as "." keep Full's values, apart from the
    // points set at the end.
    parsed = BoardText{};
    parsed.board = Board::Full();
    int anchorX = kDefaultAnchorX;
    int anchorY = kDefaultAnchorY;
    int anchorLine = 0;
    int row = 0;
    int lineNumber = 0;
    const auto fail = [&](const std::string& reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        return false;
    };
    if (text.starts_with(kByteOrderMark)) {
        lineNumber = 1;
        return fail("byte order mark");
    }
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        const bool header = IsHeaderLine(words);
        if (header && words[0] != "anchor" && words[0] != "moves") {
            return fail("unknown word " + ShowWord(words[0]));
        }
        if (header && row != 0) {
            return fail(words[0] + " must come before the board rows");
        }
        if (header && words[0] == "anchor") {
            if (words.size() != 3 || !ParseInt(words[1], anchorX) || !ParseInt(words[2], anchorY)) {
                return fail("anchor needs two integers");
            }
            if (!IsCoordinate(anchorX) || !IsCoordinate(anchorY)) {
                return fail("the anchor must lie within window coordinates " +
                            Range(kCoordinateMin, kCoordinateMax));
            }
            anchorLine = lineNumber;
            continue;
        }
        if (header) { // moves, the only header left
            if (words.size() != 2 || !ParseInt(words[1], parsed.movesLeft)) {
                return fail("moves needs one integer");
            }
            if (parsed.movesLeft < kMovesLeftMin || parsed.movesLeft > kMovesLeftMax) {
                return fail("moves must be " + Range(kMovesLeftMin, kMovesLeftMax));
            }
            continue;
        }
        if (row == Board::kSide) {
            return fail("more than 9 board rows");
        }
        if (words.size() != static_cast<std::size_t>(Board::kSide)) {
            return fail("row " + std::to_string(row) + " does not hold 9 tokens");
        }
        for (int column = 0; column < Board::kSide; ++column) {
            mainType& cell = parsed.board[row * Board::kSide + column];
            if (!ParseCellToken(words[static_cast<std::size_t>(column)], cell)) {
                return fail("row " + std::to_string(row) + ": bad token " +
                            ShowWord(words[static_cast<std::size_t>(column)]));
            }
        }
        ++row;
    }
    if (row != Board::kSide) {
        return fail("the board needs 9 rows, the text ends after " + std::to_string(row));
    }
    // The anchor is a coordinate, so the corner cells' points are computed without overflow.
    const long long left = anchorX + 122LL;
    const long long right = anchorX + 122LL + 71LL * (Board::kSide - 1);
    const long long top = anchorY - 533LL;
    const long long bottom = anchorY - 533LL + 63LL * (Board::kSide - 1);
    if (!IsCoordinate(left) || !IsCoordinate(right) || !IsCoordinate(top) || !IsCoordinate(bottom)) {
        // Points the message at the anchor line rather than the last line read.
        lineNumber = anchorLine;
        return fail("the anchor puts cells outside window coordinates " +
                    Range(kCoordinateMin, kCoordinateMax) + " (x " + std::to_string(left) + " to " +
                    std::to_string(right) + ", y " + std::to_string(top) + " to " + std::to_string(bottom) +
                    ")");
    }
    for (int k = 0; k < Board::kCells; ++k) {
        // Cell k lies in column k % 9 and row k / 9; e.g. k = 10 gets x = anchorX + 193 and y =
        // anchorY - 470.
        parsed.board[k].x = anchorX + 122 + 71 * (k % Board::kSide);
        parsed.board[k].y = anchorY - 533 + 63 * (k / Board::kSide);
    }
    return true;
}

std::string FormatCellToken(const mainType& cell)
{
    std::string token;
    if (cell.colour != 0) {
        token += std::to_string(cell.colour);
    }
    // A line blast with neither direction writes B, and directions always come out as H then V, so
    // "VH" reads back as "HV".
    if (cell.lineBlast) {
        token += cell.blastsRow ? "H" : "";
        token += cell.blastsColumn ? "V" : "";
        token += (!cell.blastsRow && !cell.blastsColumn) ? "B" : "";
    } else {
        token += cell.blastsRow ? "h" : "";
        token += cell.blastsColumn ? "v" : "";
    }
    // Flags are written in this fixed order after the colour and direction letters, whatever order
    // they were read in.
    const std::pair<std::uint8_t, char> flags[] = {
        {cell.squareBlast, 'Q'}, {cell.colourBlast, 'C'},   {cell.locked, 'L'},          {cell.underlay, 'U'},
        {cell.sinker, 'S'},      {cell.fixedObstacle, 'F'}, {cell.movableObstacle, 'M'}, {cell.marked, 'K'},
    };
    for (const auto& [set, ch] : flags) {
        if (set) {
            token += ch;
        }
    }
    // A cell with no colour and no flags formats as ".", the token ParseCellToken accepts for an
    // empty cell.
    return token.empty() ? "." : token;
}

std::string FormatBoardText(const Board& board)
{
    std::string text;
    for (int k = 0; k < board.size(); ++k) {
        text += FormatCellToken(board[k]);
        // A space separates cells, and every ninth cell ends with a newline, so each row is one
        // line.
        text += (k % Board::kSide == Board::kSide - 1) ? "\n" : " ";
    }
    return text;
}

std::string FormatPoints(const PointList& points)
{
    std::string text;
    for (const POINT& p : points) {
        if (!text.empty()) {
            text += ' ';
        }
        // Each point is written as x,y, with single spaces between points; an empty list gives an
        // empty string.
        text += std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return text;
}

std::vector<std::string> SplitWords(std::string_view line)
{
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    // Words are split on any whitespace, so tabs and repeated spaces separate tokens just as
    // single spaces do.
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}
