#include "solver/engine.h"
#include "solver/run_walk.h"

namespace {

// The pair of lists of cascade level `level`, emptied; a level seen for the first time gets
// its pair reserved once.
StepLists& ListsForLevel(int level)
{
    while (static_cast<int>(StepListPool.size()) <= level) {
        StepLists lists;
        lists.specialCells.reserve(Board::kCells);
        lists.newSpecialCells.reserve(Board::kSide);
        StepListPool.push_back(std::move(lists));
    }
    StepLists& lists = StepListPool[static_cast<std::size_t>(level)];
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
int Flood(Board& board, int start, bool mark, RunCounts* counts, IndexList* specials, bool column)
{
    WalkState& state = column ? ColumnWalk : RowWalk;
    return RunWalk(board, state, mark, counts, specials).Run(start, column ? Board::kSide : 1);
}

bool HintsWanted(int depth)
{
    return depth == 0 && CascadeLevel == 0;
}

void AppendClearedPoints(PointList& hints)
{
    hints.insert(hints.end(), ClearedPoints.begin(), ClearedPoints.end());
}

void SquareHint(int depth)
{
    if (HintsWanted(depth) && ClearedPoints.size() >= 3) {
        AppendClearedPoints(SquareBlastHints);
    }
}

void LineHint(int depth)
{
    if (!HintsWanted(depth)) {
        return;
    }
    if (ClearedPoints.size() >= 5) {
        AppendClearedPoints(ColourBlastHints);
    } else if (ClearedPoints.size() == 4) {
        AppendClearedPoints(LineBlastHints);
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
void ScoreShapes(Board& board, int depth, StepLists& lists, WeightedScore& score, bool& cleared)
{
    IndexList& specials = lists.specialCells;
    for (int c = 0; c < board.size(); ++c) {
        if (board[c].marked) {
            continue;
        }
        // The two non-marking walks; their counts are taken below, once a shape needs them.
        const int r = Flood(board, c, false, nullptr, &specials, false);
        const int k = Flood(board, c, false, nullptr, &specials, true);
        if (r < 3 || k < 3) {
            continue;
        }
        RunCounts n;
        int fired = 0;
        // The list may still hold specials from earlier walks that made no shape; then this
        // shape is walked by marking walks, whose counts replace the non-marking ones.
        if (!specials.empty()) {
            specials.clear();
            Flood(board, c, true, &n, &specials, false);
            SquareHint(depth);
            Flood(board, c, true, &n, &specials, true);
            SquareHint(depth);
            fired = FireSpecials(board, specials, n);
        } else {
            Flood(board, c, false, &n, nullptr, false);
            Flood(board, c, false, &n, nullptr, true);
        }
        cleared = true;
        score.Add(250);
        score.Add(r + k); // the crossing cell counts in both runs, and in both non-marking counts
        AddRunTerms(score, fired, n);
        // A shape that fired nothing makes a squareBlast at the crossing cell.
        if (specials.empty()) {
            Flood(board, c, true, nullptr, &specials, false);
            SquareHint(depth);
            Flood(board, c, true, nullptr, &specials, true);
            SquareHint(depth);
            board[c].squareBlast = 1;
            lists.newSpecialCells.push_back(c);
        }
    }
    specials.clear();
}

// Pass 2 over rows (column false) or columns: runs of 3, 4 (makes a lineBlast) and 5 or
// more (makes a colourBlast).
void ScoreRuns(Board& board, int depth, int first, int second, bool column, StepLists& lists,
               WeightedScore& score, bool& cleared)
{
    IndexList& specials = lists.specialCells;
    const bool swapInRow = second == first - 1 || second == first + 1;
    for (int c = 0; c < board.size(); ++c) {
        if (board[c].marked) {
            continue;
        }
        const int r = Flood(board, c, false, nullptr, &specials, column);
        if (r < 3) {
            continue;
        }
        RunCounts n;
        int fired = 0;
        if (!specials.empty()) {
            specials.clear();
            Flood(board, c, true, &n, &specials, column);
            LineHint(depth);
            fired = FireSpecials(board, specials, n);
        } else {
            Flood(board, c, false, &n, nullptr, column); // the non-marking walk's counts
        }
        // Where a new piece goes: the swapped cell when the run holds it; in a cascade the
        // row run's right end or the column run's first cell.
        const auto newPieceCell = [&]() {
            if (CascadeLevel == 0) {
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
            Flood(board, c, true, nullptr, &specials, column);
            LineHint(depth);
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
        }
    }
    specials.clear();
}

// Removes what the marks say: locks first (the piece stays), then underlays, then obstacles
// (scored), and unmarks the new special pieces so that gravity keeps them.
void Resolve(Board& board, const IndexList& newSpecialCells, WeightedScore& score)
{
    for (mainType& cell : board) {
        if (cell.marked && cell.locked) {
            cell.locked = 0;
            cell.marked = 0;
        }
    }
    for (mainType& cell : board) {
        if (cell.marked && cell.underlay) {
            cell.underlay = 0;
        }
    }
    int obstacles = 0;
    for (mainType& cell : board) {
        if (cell.marked && (cell.fixedObstacle || cell.movableObstacle)) {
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

int Engine::EvaluateSwap(Board& board, int depth, int first, int second)
{
    ++CascadeLevel;
    WeightedScore score(depth);
    bool cleared = false;
    StepLists& lists = ListsForLevel(CascadeLevel);

    bool combined = false;
    if (CascadeLevel == 0) {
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
        ScoreShapes(board, depth, lists, score, cleared);
        ScoreRuns(board, depth, first, second, false, lists, score, cleared);
        ScoreRuns(board, depth, first, second, true, lists, score, cleared);
    }

    const int sinkers = CollectBottomSinkers(board);
    if (sinkers != 0) {
        score.Add(1000 * sinkers);
    }
    if (sinkers != 0 || cleared) {
        Resolve(board, lists.newSpecialCells, score);
        ApplyGravity(board);
        // Falling pieces may match again: one level deeper, same weight, plain sum.
        score.AddUnweighted(EvaluateSwap(board, depth, first, second));
    }
    --CascadeLevel;
    return score.Value();
}
