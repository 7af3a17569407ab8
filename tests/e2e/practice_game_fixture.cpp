/*
 * Runs the fixture's steps against the practice game in its own process. Each reading pass first
 * waits until the game reports its latest picture shown, then runs the reader. A step succeeds
 * once the reader's process-wide results (ScreenKind, RecognisedBoard) match what is asked. Boards
 * compare as comma-joined shown-cell tokens, with the game's side parsed from its state file.
 * SetUp and TearDown reset that process-wide state so no test inherits another's reading.
 */
#include "practice_game_fixture.h"

#include "state/app_state.h"
#include "screen/screen_state.h"
#include "solver/solver_state.h"
#include "tests/practice-game/practice_board.h"
#include "tests/practice-game/practice_cells.h"
#include "tests/support/process_state.h"
#include "tests/support/test_window.h"
#include "tools/solve/board_text.h"

using testing_support::PumpUntil;

std::string ShownTokens(const Board& board)
{
    std::string tokens;
    // Only the first cell goes without a comma: three cells give "a,b,c", and 81 give 80 commas.
    for (int index = 0; index < board.size(); ++index)
        tokens += (index == 0 ? "" : ",") + FormatCellToken(ShownCell(board[index]));
    return tokens;
}

std::string ShownGameBoard(const PracticeGameProcess& game)
{
    return ShownTokens(BoardFromTokens(game.State()["board"]));
}

void PracticeGameTest::SetUp()
{
    ResetProcessState();
    InitEmptyScreenStatus();
}

void PracticeGameTest::TearDown()
{
    ResetProcessState();
}

bool PracticeGameTest::AnalyseUntilKind(GameScreen& screen, const PracticeGameProcess& game, int kind,
                                        ScreenStatus* status)
{
    for (int pass = 0; pass < kLocatePasses; ++pass) {
        if (!game.WaitUntilShown())
            return false;
        const ScreenStatus seen = screen.Analyse();
        // The kind is judged from the process-wide ScreenKind the pass set, not from `seen`; the
        // status is copied only on a match.
        if (ScreenKind == kind) {
            if (status != nullptr)
                *status = seen;
            return true;
        }
    }
    return false;
}

bool PracticeGameTest::ReadsGameBoard(GameScreen& screen, const PracticeGameProcess& game)
{
    for (int pass = 0; pass < kLocatePasses; ++pass) {
        if (!game.WaitUntilShown())
            return false;
        (void)screen.Analyse();
        // A board screen whose reading differs from the game's still costs a pass, so a changed
        // board gets its second reading.
        if (ScreenKind == kBoardScreenKind && ShownTokens(RecognisedBoard) == ShownGameBoard(game))
            return true;
    }
    return false;
}

bool PracticeGameTest::EngineFindsMove(Engine& engine, const ScreenStatus& status)
{
    // Each try asks the engine again with the same status; false when no move has come within 20
    // s.
    return PumpUntil(
        [&] {
            const ActionList actions = engine.GetNextAction(status);
            return actions == ActionList{ActionMove};
        },
        20000);
}

bool PracticeGameTest::FindMoveOnBoard(GameScreen& screen, const PracticeGameProcess& game, Engine& engine)
{
    ScreenStatus status;
    return AnalyseUntilKind(screen, game, kBoardScreenKind, &status) && EngineFindsMove(engine, status);
}

bool PracticeGameTest::PlayInFront(GameScreen& screen, const ActionList& actions)
{
    screen.BringToFront();
    if (!PumpUntil([&] { return screen.IsForeground(); }))
        return false;
    Playing = true;
    OneShot = true; // a one-move run plays the move as soon as it is found
    PlaySpeed = 1;
    return screen.PlayClicks(actions);
}

bool PracticeGameTest::PlayTheLastMove(GameScreen& screen, const PracticeGameProcess& game, Engine& engine)
{
    // The order matters: nothing is clicked unless a move was found, and the wait starts only
    // after the clicks.
    return FindMoveOnBoard(screen, game, engine) && PlayInFront(screen, {ActionMove}) &&
           game.WaitForState(StateIs("screen", "board_end_game"), testing_support::kDeadlineMs);
}
