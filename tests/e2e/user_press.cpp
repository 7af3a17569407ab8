/*
 * Presses the left button once, when the program's marked input reaches the chosen moment, by
 * giving UserReaction a condition and the press as its act. The destructor stops that reaction
 * before releasing, so a late press cannot follow the release.
 */
#include "user_press.h"

#include "tests/support/mouse_input.h"

#include <algorithm>

UserPress::UserPress(const Moment& moment)
{
    reaction_.ActAfter(
        [moment](const std::vector<UserReaction::ProgramInput>& log, std::size_t) {
            // The newest input must be of the chosen kind, and the log must hold exactly `ordinal`
            // inputs of that kind. For example, with ordinal 2 and WM_LBUTTONUP, the condition
            // holds on the second release.
            return log.back().message == moment.buttonMessage &&
                   std::count_if(log.begin(), log.end(), [&](const UserReaction::ProgramInput& input) {
                       return input.message == moment.buttonMessage;
                   }) == moment.ordinal;
        },
        moment.delayMs, [] { testing_support::PressLeftButton(); });
}

UserPress::~UserPress()
{
    // Stop joins the reaction's thread first, so no press can be sent after the release below.
    reaction_.Stop();
    Release();
}

void UserPress::Release()
{
    if (PressedAt() && !released_) {
        released_ = true;
        testing_support::ReleaseLeftButton();
    }
}
