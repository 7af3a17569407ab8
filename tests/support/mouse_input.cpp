/*
 * Injects mouse input through SendInput: absolute moves in screen pixels, left-button presses and
 * releases, and a whole click.
 */
#include "tests/support/mouse_input.h"

namespace testing_support {

namespace {

// SendInput's absolute coordinates run 0..65535 across the primary screen.
INPUT AbsoluteMove(POINT screen)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // On a 1920-pixel-wide screen, x 1919 maps to 65535, and x 960 maps to 960 * 65535 / 1919 =
    // 32784 after integer division.
    input.mi.dx = screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT Buttons(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

} // namespace

void SendMouseButtons(DWORD flags)
{
    INPUT input = Buttons(flags);
    SendInput(1, &input, sizeof(INPUT));
}

void MoveMouseTo(POINT screen)
{
    INPUT input = AbsoluteMove(screen);
    SendInput(1, &input, sizeof(INPUT));
}

void PressLeftButton()
{
    SendMouseButtons(MOUSEEVENTF_LEFTDOWN);
}

void ReleaseLeftButton()
{
    SendMouseButtons(MOUSEEVENTF_LEFTUP);
}

void ClickAt(POINT screen)
{
    INPUT click[3] = {AbsoluteMove(screen), Buttons(MOUSEEVENTF_LEFTDOWN), Buttons(MOUSEEVENTF_LEFTUP)};
    // Sending the move, press and release in one SendInput call keeps other input from landing
    // between them.
    SendInput(3, click, sizeof(INPUT));
}

} // namespace testing_support
