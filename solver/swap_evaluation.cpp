#include "solver/engine.h"
#include "solver/run_walk.h"
#include "solver/search_scratch.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

// The pair of lists of cascade level `level`, emptied; a level seen for the first time gets
// its pair reserved once.
StepLists& ListsForLevel(std::deque<StepLists>& pool, int level)
{
    while (static_cast<int>(pool.size()) <= level) {
        StepLists lists;
        lists.specialCells.reserve(Board::kCells);
        lists.newSpecialCells.reserve(Board::kSide);
        pool.push_back(std::move(lists));
    }
    StepLists& lists = pool[static_cast<std::size_t>(level)];
    lists.specialCells.clear();
    lists.newSpecialCells.clear();
    return lists;
}

// The score of one evaluation: every term is weighted and truncated toward zero by itself.
class WeightedScore {
  public:
    explicit WeightedScore(int depth) : weight_(static_cast<float>(1.0 / (depth + 1))) {}
    void Add(int term) { value_ = static_cast<int>(value_ + static_cast<double>(term) * weight_); }
    void AddUnweighted(int amount) { value_ += amount; }
    [[nodiscard]] int Value() const { return value_; }

  private:
    float weight_;
    int value_ = 0;
};

// Engine::FloodRow (column false) or Engine::FloodColumn, inlined; counts or specials may be
// null when the step does not use them.
int Flood(SearchScratch& s, Board& board, int start, bool mark, RunCounts* counts, IndexList* specials,
          bool column)
{
    WalkState& state = column ? s.columnWalk : s.rowWalk;
    return RunWalk(board, state, s.clearedPoints, mark, counts, specials)
        .Run(start, column ? Board::kSide : 1);
}

// A set of the board's cells, as bits: index k is bit k.
class CellSet {
  public:
    CellSet() = default;

    void Add(int k) { words_[k >> 6] |= std::uint64_t{1} << (k & 63); }
    [[nodiscard]] bool Has(int k) const { return ((words_[k >> 6] >> (k & 63)) & 1) != 0; }
    [[nodiscard]] bool Empty() const { return (words_[0] | words_[1]) == 0; }
    // The first cell of the set from `from` on; Board::kCells when there is none.
    [[nodiscard]] int NextFrom(int from) const
    {
        for (int w = from >> 6; w < 2; ++w) {
            std::uint64_t bits = words_[w];
            if (w == from >> 6) {
                bits &= ~std::uint64_t{0} << (from & 63);
            }
            if (bits != 0) {
                return std::min(w * 64 + std::countr_zero(bits), Board::kCells);
            }
        }
        return Board::kCells;
    }
    // Every cell k of the set moved to k + n (Later) or k - n (Earlier), for 0 < n < 64;
    // what leaves the board is dropped.
    [[nodiscard]] CellSet Later(int n) const
    {
        return CellSet{words_[0] << n, ((words_[1] << n) | (words_[0] >> (64 - n))) & kHighWordCells};
    }
    [[nodiscard]] CellSet Earlier(int n) const
    {
        return CellSet{(words_[0] >> n) | (words_[1] << (64 - n)), words_[1] >> n};
    }
    [[nodiscard]] CellSet operator|(const CellSet& o) const
    {
        return {words_[0] | o.words_[0], words_[1] | o.words_[1]};
    }
    [[nodiscard]] CellSet operator&(const CellSet& o) const
    {
        return {words_[0] & o.words_[0], words_[1] & o.words_[1]};
    }
    [[nodiscard]] bool operator==(const CellSet&) const = default;

  private:
    CellSet(std::uint64_t low, std::uint64_t high) : words_{low, high} {}
    static constexpr std::uint64_t kHighWordCells = (std::uint64_t{1} << (Board::kCells - 64)) - 1;

    std::uint64_t words_[2] = {0, 0};
};

// The row runs and the column runs of a board as the walks measure them: the cells whose run
// is three or more long, and the cells whose run holds a coloured special piece (which a walk
// lists). Marks do not change runs; a new special piece changes what they hold and a new
// colourBlast (whose colour becomes 0) how long they are: the sets are measured again then.
// With them the passes visit only the cells that can change something.
struct RunSets {
    struct Lines {
        CellSet inRun;      // the cell's run is three or more long
        CellSet holdsPiece; // the cell's run holds a coloured special piece
    };
    Lines row;
    Lines column;

    // False when no line holds three cells of one colour in a row: then the passes find
    // nothing, and the sets are left empty.
    bool Measure(const Board& board)
    {
        row = Lines{};
        column = Lines{};
        if (board.size() != Board::kCells) {
            return false;
        }
        // Which cells have their right neighbour's (in the row) or lower neighbour's colour.
        CellSet sameRight;
        CellSet sameBelow;
        CellSet pieces;
        for (int k = 0; k < Board::kCells; ++k) {
            const mainType& cell = board[k];
            if (cell.colour == 0) {
                continue;
            }
            if (cell.IsSpecial()) {
                pieces.Add(k);
            }
            if (k + Board::kSide < Board::kCells && board[k + Board::kSide].colour == cell.colour) {
                sameBelow.Add(k);
            }
        }
        for (int rowStart = 0; rowStart < Board::kCells; rowStart += Board::kSide) {
            for (int k = rowStart; k < rowStart + Board::kSide - 1; ++k) {
                if (board[k].colour != 0 && board[k + 1].colour == board[k].colour) {
                    sameRight.Add(k);
                }
            }
        }
        // Three in a line start where a cell and the next both equal their successors.
        const CellSet rowTriples = sameRight & sameRight.Earlier(1);
        const CellSet columnTriples = sameBelow & sameBelow.Earlier(Board::kSide);
        if (rowTriples.Empty() && columnTriples.Empty()) {
            return false;
        }
        row.inRun = rowTriples | rowTriples.Later(1) | rowTriples.Later(2);
        column.inRun =
            columnTriples | columnTriples.Later(Board::kSide) | columnTriples.Later(2 * Board::kSide);
        row.holdsPiece = Spread(pieces, sameRight, 1);
        column.holdsPiece = Spread(pieces, sameBelow, Board::kSide);
        return true;
    }

  private:
    // The cells that reach a piece through neighbours of their colour, `step` apart.
    static CellSet Spread(CellSet reached, const CellSet& sameNext, int step)
    {
        for (CellSet before; !(reached == before);) {
            before = reached;
            reached = reached | (reached.Earlier(step) & sameNext) | (reached & sameNext).Later(step);
        }
        return reached;
    }
};

bool HintsWanted(const SearchScratch& s, int depth)
{
    return depth == 0 && s.cascadeLevel == 0;
}

void AppendClearedPoints(const SearchScratch& s, PointList& hints)
{
    hints.insert(hints.end(), s.clearedPoints.begin(), s.clearedPoints.end());
}

void SquareHint(SearchScratch& s, int depth)
{
    if (HintsWanted(s, depth) && s.clearedPoints.size() >= 3) {
        AppendClearedPoints(s, s.squareBlastHints);
    }
}

void LineHint(SearchScratch& s, int depth)
{
    if (!HintsWanted(s, depth)) {
        return;
    }
    if (s.clearedPoints.size() >= 5) {
        AppendClearedPoints(s, s.colourBlastHints);
    } else if (s.clearedPoints.size() == 4) {
        AppendClearedPoints(s, s.lineBlastHints);
    }
}

// The rows of the combination table; the first that applies clears and scores, and the match
// passes are skipped. Returns false when no row applies.
bool ScoreCombination(Board& board, int first, int second, WeightedScore& score)
{
    const mainType& a = board[first];
    const mainType& b = board[second];
    int cells = 0;
    RunCounts n;
    int perCell = 0;
    int perOther = 0;

    if (a.colourBlast && b.colourBlast) {
        for (int row = 0; row < Board::kCells; row += Board::kSide) {
            cells += Engine::ClearLineOrColour(board, true, row, 0, n.underlays, n.sinkers);
        }
        perCell = 300;
        perOther = 300000;
    } else if ((a.colourBlast && b.lineBlast) || (a.lineBlast && b.colourBlast)) {
        // Every piece of the line piece's colour becomes a cross of a row and a column.
        const std::uint32_t colour = b.lineBlast ? b.colour : a.colour;
        for (int k = 0; k < board.size(); ++k) {
            if (board[k].colour == colour) {
                cells += Engine::ClearLineOrColour(board, true, k, 0, n.underlays, n.sinkers);
                cells += Engine::ClearLineOrColour(board, false, k, 0, n.underlays, n.sinkers);
            }
        }
        perCell = 200;
        perOther = 200000;
    } else if ((a.colourBlast && b.colour != 0) || (a.colour != 0 && b.colourBlast)) {
        const std::uint32_t colour = a.colourBlast ? b.colour : a.colour;
        const int k = (a.squareBlast || b.squareBlast) ? 10 : 1;
        cells += Engine::ClearLineOrColour(board, true, second, colour, n.underlays, n.sinkers);
        cells += Engine::ClearSquare(board, second, 0, n.underlays, n.sinkers);
        perCell = k;
        perOther = 1000 * k;
    } else if (a.lineBlast && b.lineBlast) {
        cells += Engine::ClearLineOrColour(board, true, second, 0, n.underlays, n.sinkers);
        cells += Engine::ClearLineOrColour(board, false, second, 0, n.underlays, n.sinkers);
        perCell = 7;
        perOther = 7000;
    } else if ((a.lineBlast && b.squareBlast) || (a.squareBlast && b.lineBlast)) {
        // Three rows and three columns through the partner cell, cut at the edges.
        const auto row = [&](int k) {
            cells += Engine::ClearLineOrColour(board, true, k, 0, n.underlays, n.sinkers);
        };
        const auto column = [&](int k) {
            cells += Engine::ClearLineOrColour(board, false, k, 0, n.underlays, n.sinkers);
        };
        row(second);
        column(second);
        if (second - 1 >= 0 && Engine::IsSameRow(second - 1, second)) {
            column(second - 1);
        }
        if (Engine::IsSameRow(second + 1, second)) {
            column(second + 1);
        }
        if (second - Board::kSide >= 0) {
            row(second - Board::kSide);
        }
        if (second + Board::kSide < Board::kCells) {
            row(second + Board::kSide);
        }
        perCell = 25;
        perOther = 25000;
    } else if (a.squareBlast && b.squareBlast) {
        cells += Engine::ClearSquare(board, second, 2, n.underlays, n.sinkers);
        perCell = 10;
        perOther = 10000;
    } else {
        return false;
    }
    score.Add(perCell * cells);
    score.Add(perOther * n.underlays);
    score.Add(perOther * n.sinkers);
    return true;
}

// Fires the special pieces that a marking walk met, in the walk's order; what they reach is
// only marked and adds to the underlay and sinker counts.
int FireSpecials(Board& board, const IndexList& specials, RunCounts& n)
{
    int fired = 0;
    for (const int s : specials) {
        fired += Engine::TriggerSpecial(board, s, n.underlays, n.sinkers);
    }
    return fired;
}

// The terms every match adds after its length, one at a time.
void AddRunTerms(WeightedScore& score, int fired, const RunCounts& n)
{
    score.Add(fired);
    score.Add(1000 * n.locks);
    score.Add(1000 * n.underlays);
    score.Add(1000 * n.sinkers);
}

// Pass 1: L, T and + shapes, found where a row run and a column run of 3 or more cross.
void ScoreShapes(SearchScratch& s, Board& board, int depth, StepLists& lists, RunSets& runs,
                 WeightedScore& score, bool& cleared)
{
    IndexList& specials = lists.specialCells;
    // Only cells on a run of three both ways (a shape), or on a run that holds a special
    // piece (which the rule's walks would list for a later shape to find), can change
    // anything; the others are passed over.
    const auto visits = [&runs] {
        return (runs.row.inRun & runs.column.inRun) | runs.row.holdsPiece | runs.column.holdsPiece;
    };
    for (int c = visits().NextFrom(0); c < board.size(); c = visits().NextFrom(c + 1)) {
        if (board[c].marked) {
            continue;
        }
        if (!runs.row.inRun.Has(c) || !runs.column.inRun.Has(c)) {
            // No shape: only the walks of the runs that hold pieces change something.
            if (runs.row.holdsPiece.Has(c)) {
                Flood(s, board, c, false, nullptr, &specials, false);
            }
            if (runs.column.holdsPiece.Has(c)) {
                Flood(s, board, c, false, nullptr, &specials, true);
            }
            continue;
        }
        // The two non-marking walks, with their counts; those are replaced below when the
        // list holds specials, from these walks or from earlier ones that made no shape: then
        // the shape is walked by marking walks, whose counts count each cell once.
        RunCounts n;
        const int r = Flood(s, board, c, false, &n, &specials, false);
        const int k = Flood(s, board, c, false, &n, &specials, true);
        int fired = 0;
        if (!specials.empty()) {
            n = RunCounts{};
            specials.clear();
            Flood(s, board, c, true, &n, &specials, false);
            SquareHint(s, depth);
            Flood(s, board, c, true, &n, &specials, true);
            SquareHint(s, depth);
            fired = FireSpecials(board, specials, n);
        }
        cleared = true;
        score.Add(250);
        score.Add(r + k); // the crossing cell counts in both runs, and in both non-marking counts
        AddRunTerms(score, fired, n);
        // A shape that fired nothing makes a squareBlast at the crossing cell.
        if (specials.empty()) {
            Flood(s, board, c, true, nullptr, &specials, false);
            SquareHint(s, depth);
            Flood(s, board, c, true, nullptr, &specials, true);
            SquareHint(s, depth);
            board[c].squareBlast = 1;
            runs.Measure(board); // the runs through c now hold a special piece
            lists.newSpecialCells.push_back(c);
        }
    }
    specials.clear();
}

// Pass 2 over rows (column false) or columns: runs of 3, 4 (makes a lineBlast) and 5 or
// more (makes a colourBlast).
void ScoreRuns(SearchScratch& s, Board& board, int depth, int first, int second, bool column,
               StepLists& lists, RunSets& runs, WeightedScore& score, bool& cleared)
{
    IndexList& specials = lists.specialCells;
    const bool swapInRow = second == first - 1 || second == first + 1;
    const RunSets::Lines& lines = column ? runs.column : runs.row;
    // Only cells of runs of three or more, or of runs that hold a special piece (which the
    // rule's walk would list for a later run to find), can change anything.
    const auto visits = [&lines] { return lines.inRun | lines.holdsPiece; };
    for (int c = visits().NextFrom(0); c < board.size(); c = visits().NextFrom(c + 1)) {
        if (board[c].marked) {
            continue;
        }
        if (!lines.inRun.Has(c)) {
            Flood(s, board, c, false, nullptr, &specials, column); // lists the run's pieces
            continue;
        }
        // The non-marking walk with its counts, which the marking walk's replace when the
        // list holds specials (of this run or left by walks that found no run).
        RunCounts n;
        const int r = Flood(s, board, c, false, &n, &specials, column);
        int fired = 0;
        if (!specials.empty()) {
            n = RunCounts{};
            specials.clear();
            Flood(s, board, c, true, &n, &specials, column);
            LineHint(s, depth);
            fired = FireSpecials(board, specials, n);
        }
        // Where a new piece goes: the swapped cell when the run holds it; in a cascade the
        // row run's right end or the column run's first cell.
        const auto newPieceCell = [&]() {
            if (s.cascadeLevel == 0) {
                return Engine::IsInSameRun(board, c, second, column) ? second : first;
            }
            return column ? c : Engine::FindRunEnd(board, c);
        };
        int colourBlastPlace = -1;
        int lineBlastPlace = -1;
        cleared = true;
        if (r >= 5) {
            score.Add(10000);
            if (specials.empty()) {
                colourBlastPlace = newPieceCell();
            }
        } else if (r == 4) {
            score.Add(250);
            if (specials.empty()) {
                lineBlastPlace = newPieceCell();
            }
        }
        score.Add(r);
        AddRunTerms(score, fired, n);
        if (specials.empty()) {
            Flood(s, board, c, true, nullptr, &specials, column);
            LineHint(s, depth);
            if (colourBlastPlace >= 0) {
                board[colourBlastPlace].colourBlast = 1;
                board[colourBlastPlace].colour = 0;
                lists.newSpecialCells.push_back(colourBlastPlace);
            }
            if (lineBlastPlace >= 0) {
                // The line follows the direction of the swap, in cascades too.
                board[lineBlastPlace].lineBlast = 1;
                (swapInRow ? board[lineBlastPlace].blastsRow : board[lineBlastPlace].blastsColumn) = 1;
                lists.newSpecialCells.push_back(lineBlastPlace);
            }
            if (colourBlastPlace >= 0 || lineBlastPlace >= 0) {
                runs.Measure(board); // a new piece: the runs through it changed
            }
        }
    }
    specials.clear();
}

// Removes what the marks say: locks first (the piece stays), then underlays, then obstacles
// (scored), and unmarks the new special pieces so that gravity keeps them. Each of the three
// removals looks at one cell only, so one scan does them in their order cell by cell.
void Resolve(Board& board, const IndexList& newSpecialCells, WeightedScore& score)
{
    int obstacles = 0;
    for (mainType& cell : board) {
        if (!cell.marked) {
            continue;
        }
        if (cell.locked) {
            // Unmarked: the underlay and obstacle removals pass this cell by.
            cell.locked = 0;
            cell.marked = 0;
            continue;
        }
        cell.underlay = 0;
        if (cell.fixedObstacle || cell.movableObstacle) {
            cell.fixedObstacle = 0;
            cell.movableObstacle = 0;
            ++obstacles;
        }
    }
    score.Add(333 * obstacles);
    for (const int k : newSpecialCells) {
        board[k].marked = 0;
    }
}

// Moves the piece of from into to; the square's own underlay, fixed obstacle, lock and
// position stay with to.
void MovePiece(mainType& to, const mainType& from)
{
    mainType moved = from;
    moved.underlay = to.underlay;
    moved.fixedObstacle = to.fixedObstacle;
    moved.locked = to.locked;
    moved.x = to.x;
    moved.y = to.y;
    to = moved;
}

// Each marked cell, from the bottom up, is filled by shifting its column down one place,
// skipping empty cells; a fixed obstacle or a locked piece stops the shift.
void ApplyGravity(Board& board)
{
    for (int i = board.size() - 1; i >= 0; --i) {
        while (board[i].marked) {
            int d = i;
            for (int p = Engine::FindPieceAbove(board, d); p >= 0; p = Engine::FindPieceAbove(board, d)) {
                if (board[p].fixedObstacle || board[p].locked) {
                    break;
                }
                MovePiece(board[d], board[p]);
                d = p;
            }
            MovePiece(board[d], mainType{});
        }
    }
}

} // namespace

int EvaluateSwapIn(SearchScratch& s, Board& board, int depth, int first, int second)
{
    ++s.cascadeLevel;
    WeightedScore score(depth);
    bool cleared = false;
    StepLists& lists = ListsForLevel(s.stepLists, s.cascadeLevel);

    bool combined = false;
    if (s.cascadeLevel == 0) {
        // A sinker moved towards the bottom is worth as much as one collected.
        if (board[first].sinker) {
            if (second == first - Board::kSide) {
                score.Add(1000);
            } else if (second == first + Board::kSide) {
                score.Add(-1000);
            }
        }
        combined = ScoreCombination(board, first, second, score);
        cleared = combined;
    }
    if (!combined) {
        if (RunSets runs; runs.Measure(board)) {
            ScoreShapes(s, board, depth, lists, runs, score, cleared);
            ScoreRuns(s, board, depth, first, second, false, lists, runs, score, cleared);
            ScoreRuns(s, board, depth, first, second, true, lists, runs, score, cleared);
        } else if (board.size() != 0) {
            // No three in a line: the passes would find nothing, and their last walk would
            // leave no cleared points.
            s.clearedPoints.clear();
        }
    }

    const int sinkers = Engine::CollectBottomSinkers(board);
    if (sinkers != 0) {
        score.Add(1000 * sinkers);
    }
    if (sinkers != 0 || cleared) {
        Resolve(board, lists.newSpecialCells, score);
        ApplyGravity(board);
        // Falling pieces may match again: one level deeper, same weight, plain sum.
        score.AddUnweighted(EvaluateSwapIn(s, board, depth, first, second));
    }
    --s.cascadeLevel;
    return score.Value();
}

int Engine::EvaluateSwap(Board& board, int depth, int first, int second)
{
    SearchScratch scratch = GlobalScratch();
    return EvaluateSwapIn(scratch, board, depth, first, second);
}
