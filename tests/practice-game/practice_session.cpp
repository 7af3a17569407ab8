/*
 * Plays one run of the practice game. StartLevel deals a board for each level, and PressCell turns
 * presses into selections and swaps. When the moves run out, LevelEnding queues screens that
 * Advance shows one at a time until the next level's board deals. Every screen shown, press and
 * swap is logged in the session for StateText, and Reload replaces the whole object with a fresh
 * run from a shifted seed.
 */
#include "practice_session.h"

#include "practice_layout.h"

#include <sstream>

namespace {

// Each reload starts a run this far on in the seeds, clear of the earlier run's levels.
constexpr std::uint32_t kReloadSeedStep = 1000;

// Edges count as inside on all four sides, unlike PtInRect, which leaves out the right and bottom
// edges.
bool Contains(RECT rect, POINT point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// Moves a rect given relative to a point into page coordinates, e.g. {10,20,30,40} by {100,5}
// gives {110,25,130,45}.
RECT Offset(RECT rect, POINT by)
{
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

} // namespace

PracticeSession::PracticeSession(std::uint32_t seed, int movesPerLevel, int popUpsPerLevel)
    : seed_(seed), movesPerLevel_(movesPerLevel), popUpsPerLevel_(popUpsPerLevel), runSeed_(seed),
      board_(std::string_view{}, seed)
{
    // Replaces the board built in the initializer list with level 0's board and records the first
    // "board" screen.
    StartLevel(0);
}

void PracticeSession::StartLevel(int level)
{
    level_ = level;
    // Level L of a run deals from runSeed_ + L, so a run from seed 10 gives level 1 the board of
    // PracticeBoard(11).
    board_ = PracticeBoard(runSeed_ + static_cast<std::uint32_t>(level));
    // Bumping the version changes the board screen's paint variant.
    ++boardVersion_;
    movesLeft_ = movesPerLevel_;
    selected_ = -1;
    // Drops any screens left queued from an earlier ending.
    ending_.clear();
    Show(PracticeScreen::Board);
}

void PracticeSession::Show(PracticeScreen screen)
{
    screen_ = screen;
    // Every screen shown is kept in order for the "screens" line.
    shown_.push_back(screen);
}

void PracticeSession::Advance()
{
    // Leaving the "next" screen is what counts a finished level.
    if (screen_ == PracticeScreen::Next)
        ++games_;
    // With nothing left queued, e.g. after the play button that closes an ending, the next level's
    // board deals.
    if (ending_.empty()) {
        StartLevel(level_ + 1);
        return;
    }
    const PracticeScreen next = ending_.front();
    ending_.erase(ending_.begin());
    Show(next);
}

std::string PracticeSession::PressCell(int index)
{
    // A press off the board selects nothing and is not counted in presses_.
    if (index < 0)
        return "none";
    ++presses_;
    const std::string target = "cell:" + std::to_string(index);
    if (selected_ < 0) {
        selected_ = index;
        return target;
    }
    if (!PracticeBoard::AreNeighbours(selected_, index)) {
        // A second press on the selected cell drops the selection; a press on any other cell that
        // is not a neighbour moves the selection there.
        selected_ = index == selected_ ? -1 : index;
        return target;
    }
    const int first = selected_;
    // The selection is dropped before the swap is tried, so a refused swap also leaves nothing
    // selected.
    selected_ = -1;
    const std::string before = board_.Tokens();
    if (!board_.TrySwap(first, index)) {
        ++rejected_;
        return target;
    }
    ++swaps_;
    ++boardVersion_;
    // The log keeps the move count and board from before the swap, e.g. "3 4 3 <tokens>" for the
    // first swap of a three-move level.
    swapLog_.push_back(std::to_string(first) + " " + std::to_string(index) + " " +
                       std::to_string(movesLeft_) + " " + before);
    // The last allowed swap queues the level's ending and shows its first screen at once.
    if (--movesLeft_ <= 0) {
        ending_ = LevelEnding(runSeed_, level_, popUpsPerLevel_);
        Advance();
    }
    return target;
}

void PracticeSession::Press(POINT viewPoint)
{
    // Saved before the press, so the click line names the screen that got the press, not the one
    // it led to.
    const PracticeScreen pressed = screen_;
    std::string target = "none";
    if (screen_ == PracticeScreen::Board) {
        target = PressCell(CellAtPoint(practice_layout::kBoardAnchor, viewPoint));
    } else if (screen_ == PracticeScreen::BoardEndGame) {
        if (Contains(Offset(practice_layout::kBoardEndGameButton, practice_layout::kBoardAnchor),
                     viewPoint)) {
            target = "button";
            Advance();
        }
    } else if (const PopUpLayout* layout = FindPopUpLayout(screen_);
               layout != nullptr && Contains(Offset(layout->buttonFromHit, layout->hit), viewPoint)) {
        // Pop-up button rects are stored relative to the layout's hit point.
        target = "button";
        Advance();
    }
    clicks_.push_back(std::string(ScreenName(pressed)) + " " + std::to_string(viewPoint.x) + " " +
                      std::to_string(viewPoint.y) + " " + target);
}

void PracticeSession::MoveOnByItself()
{
    // Only the marker screen moves on by itself; on any other screen this does nothing.
    if (MovesOnByItself())
        Advance();
}

void PracticeSession::Reload()
{
    const int reloads = reloads_ + 1;
    // Kept aside because the assignment below replaces every member.
    const std::uint32_t seed = seed_;
    *this = PracticeSession(seed + kReloadSeedStep * static_cast<std::uint32_t>(reloads), movesPerLevel_,
                            popUpsPerLevel_);
    // Restoring the first seed makes each reload step from it: seed 5 gives 1005 on the first
    // reload and 2005 on the second.
    seed_ = seed;
    reloads_ = reloads;
}

ScreenPicture PracticeSession::Paint(SIZE size) const
{
    // The board picture varies with runSeed_ * 31 + boardVersion_, so it changes with each swap or
    // new level.
    if (screen_ == PracticeScreen::Board || screen_ == PracticeScreen::BoardEndGame)
        return PaintBoardScreen(board_, movesLeft_, selected_, screen_ == PracticeScreen::BoardEndGame,
                                runSeed_ * 31u + boardVersion_, size);
    // Dereferenced without a check, so every screen other than the two board screens needs a
    // pop-up layout.
    const PopUpLayout& layout = *FindPopUpLayout(screen_);
    // A layout without words counts as one wording.
    const std::size_t wordings = layout.words ? layout.words->wordings.size() : 1;
    // Template and wording are picked from different seeds, runSeed_ and runSeed_ + 1, so they
    // vary apart.
    return PaintPopUpScreen(layout, ScreenVariant(runSeed_, level_, screen_, layout.templates.size()),
                            ScreenVariant(runSeed_ + 1, level_, screen_, wordings), size);
}

std::string PracticeSession::StateText() const
{
    std::ostringstream text;
    text << "seed " << runSeed_ << '\n'
         << "reloads " << reloads_ << '\n'
         << "level " << level_ << '\n'
         << "games " << games_ << '\n'
         << "swaps " << swaps_ << '\n'
         << "rejected " << rejected_ << '\n'
         << "presses " << presses_ << '\n'
         << "selected " << selected_ << '\n'
         << "moves_left " << movesLeft_ << '\n'
         << "screen " << ScreenName(screen_) << '\n';
    // Hole indices joined by commas, e.g. "3,17"; with no holes the line is just "holes ".
    std::string holes;
    for (int index = 0; index < PracticeBoard::kCells; ++index)
        if (board_.IsHole(index))
            holes += (holes.empty() ? "" : ",") + std::to_string(index);
    text << "holes " << holes << '\n' << "board " << board_.Tokens() << '\n' << "screens ";
    for (std::size_t i = 0; i < shown_.size(); ++i)
        text << (i == 0 ? "" : ",") << ScreenName(shown_[i]);
    text << '\n';
    for (const std::string& click : clicks_)
        text << "click " << click << '\n';
    for (const std::string& swap : swapLog_)
        text << "swap " << swap << '\n';
    return text.str();
}

int CellAtPoint(POINT anchor, POINT point)
{
    using namespace practice_layout;
    // Cells are scanned row by row, index = row * kSide + column; on a shared edge the lower index
    // wins, as bounds are inclusive and the first match returns.
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        const POINT centre = CellCentre(anchor, index / PracticeBoard::kSide, index % PracticeBoard::kSide);
        if (point.x >= centre.x - kCellHalfWidth && point.x <= centre.x + kCellHalfWidth &&
            point.y >= centre.y - kCellHalfHeight && point.y <= centre.y + kCellHalfHeight)
            return index;
    }
    // -1 makes PressCell report "none".
    return -1;
}
