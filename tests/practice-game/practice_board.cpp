#include "practice_board.h"

#include <utility>

PracticeBoard::PracticeBoard(std::uint32_t seed) : generator_(seed)
{
    Deal();
}

PracticeBoard::PracticeBoard(std::string_view digits, std::uint32_t seed) : generator_(seed)
{
    for (int index = 0; index < kCells && index < static_cast<int>(digits.size()); ++index)
        cells_[static_cast<std::size_t>(index)] = digits[static_cast<std::size_t>(index)] - '0';
}

int PracticeBoard::NextColour()
{
    // The raw output of mt19937 is fixed by the standard; distributions are not.
    return static_cast<int>(generator_() % kColours) + 1;
}

void PracticeBoard::Deal()
{
    do {
        for (int index = 0; index < kCells; ++index) {
            const int row = index / kSide;
            const int column = index % kSide;
            int colour = 0;
            // No run of three at the start: redraw a colour that repeats the two before it.
            do {
                colour = NextColour();
            } while ((column >= 2 && cells_[index - 1] == colour && cells_[index - 2] == colour) ||
                     (row >= 2 && cells_[index - kSide] == colour && cells_[index - 2 * kSide] == colour));
            cells_[static_cast<std::size_t>(index)] = colour;
        }
    } while (!HasValidSwap());
}

bool PracticeBoard::AreNeighbours(int a, int b)
{
    if (a < 0 || b < 0 || a >= kCells || b >= kCells)
        return false;
    const int rowDistance = a / kSide - b / kSide;
    const int columnDistance = a % kSide - b % kSide;
    return rowDistance * rowDistance + columnDistance * columnDistance == 1;
}

bool PracticeBoard::HasRun(const Cells& cells)
{
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            const int index = row * kSide + column;
            const int colour = cells[static_cast<std::size_t>(index)];
            if (colour == 0)
                continue;
            if (column + 2 < kSide && cells[index + 1] == colour && cells[index + 2] == colour)
                return true;
            if (row + 2 < kSide && cells[index + kSide] == colour && cells[index + 2 * kSide] == colour)
                return true;
        }
    return false;
}

bool PracticeBoard::HasValidSwap() const
{
    for (int index = 0; index < kCells; ++index)
        for (const int partner : {index + 1, index + kSide}) {
            if (!AreNeighbours(index, partner))
                continue;
            Cells trial = cells_;
            std::swap(trial[static_cast<std::size_t>(index)], trial[static_cast<std::size_t>(partner)]);
            if (HasRun(trial))
                return true;
        }
    return false;
}

bool PracticeBoard::ClearRunsOnce()
{
    std::array<bool, kCells> cleared{};
    bool any = false;
    for (int index = 0; index < kCells; ++index) {
        const int row = index / kSide;
        const int column = index % kSide;
        const int colour = cells_[static_cast<std::size_t>(index)];
        for (const auto& [step, room] : {std::pair{1, kSide - column}, std::pair{kSide, kSide - row}}) {
            int length = 1;
            while (length < room && cells_[static_cast<std::size_t>(index + length * step)] == colour)
                ++length;
            if (length >= 3) {
                any = true;
                for (int i = 0; i < length; ++i)
                    cleared[static_cast<std::size_t>(index + i * step)] = true;
            }
        }
    }
    if (!any)
        return false;
    // Gravity per column: the survivors sink, new pieces come in at the top.
    for (int column = 0; column < kSide; ++column) {
        int write = kSide - 1;
        for (int row = kSide - 1; row >= 0; --row) {
            const int index = row * kSide + column;
            if (!cleared[static_cast<std::size_t>(index)])
                cells_[static_cast<std::size_t>(write-- * kSide + column)] =
                    cells_[static_cast<std::size_t>(index)];
        }
        for (; write >= 0; --write)
            cells_[static_cast<std::size_t>(write * kSide + column)] = NextColour();
    }
    return true;
}

bool PracticeBoard::TrySwap(int a, int b)
{
    if (!AreNeighbours(a, b))
        return false;
    Cells trial = cells_;
    std::swap(trial[static_cast<std::size_t>(a)], trial[static_cast<std::size_t>(b)]);
    if (!HasRun(trial))
        return false;
    cells_ = trial;
    while (ClearRunsOnce()) {
    }
    // A board without any run-making swap would end the game early: deal a fresh one.
    if (!HasValidSwap())
        Deal();
    return true;
}

std::string PracticeBoard::Digits() const
{
    std::string digits;
    for (const int colour : cells_)
        digits += static_cast<char>('0' + colour);
    return digits;
}
