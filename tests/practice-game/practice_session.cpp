#include "practice_session.h"

#include "screen/board_reading.h"

#include <cstdlib>
#include <sstream>

PracticeSession::PracticeSession(std::uint32_t seed, int movesPerGame)
    : seed_(seed), movesPerGame_(movesPerGame), board_(seed), movesLeft_(movesPerGame)
{
}

void PracticeSession::PressCell(int index)
{
    if (screen_ != Screen::Board || index < 0 || index >= PracticeBoard::kCells)
        return;
    ++presses_;
    if (selected_ < 0) {
        selected_ = index;
        return;
    }
    if (!PracticeBoard::AreNeighbours(selected_, index)) {
        selected_ = index == selected_ ? -1 : index;
        return;
    }
    const int first = selected_;
    selected_ = -1;
    if (!board_.TrySwap(first, index)) {
        ++rejected_;
        return;
    }
    ++swaps_;
    if (--movesLeft_ <= 0)
        screen_ = Screen::End;
}

void PracticeSession::PressNext()
{
    if (screen_ != Screen::End)
        return;
    ++games_;
    board_ = PracticeBoard(seed_ + static_cast<std::uint32_t>(games_));
    movesLeft_ = movesPerGame_;
    screen_ = Screen::Board;
}

std::string PracticeSession::StateText() const
{
    std::ostringstream text;
    text << "games " << games_ << '\n'
         << "swaps " << swaps_ << '\n'
         << "rejected " << rejected_ << '\n'
         << "presses " << presses_ << '\n'
         << "selected " << selected_ << '\n'
         << "moves_left " << movesLeft_ << '\n'
         << "screen " << (screen_ == Screen::Board ? "board" : "end") << '\n'
         << "board " << board_.Digits() << '\n';
    return text.str();
}

int CellAtPoint(POINT anchor, POINT point)
{
    for (int index = 0; index < PracticeBoard::kCells; ++index) {
        const POINT centre = CellCentre(anchor, index / PracticeBoard::kSide, index % PracticeBoard::kSide);
        // Each cell owns the 71 x 63 square round its centre.
        if (point.x >= centre.x - 35 && point.x <= centre.x + 35 && point.y >= centre.y - 31 &&
            point.y <= centre.y + 31)
            return index;
    }
    return -1;
}
