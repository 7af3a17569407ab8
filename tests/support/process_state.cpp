/*
 * Resets each subsystem's process-wide state in turn: imaging, solver, screen, then the
 * application shell.
 */
#include "tests/support/process_state.h"

#include "state/app_state.h"
#include "imaging/imaging_state.h"
#include "screen/screen_state.h"
#include "solver/solver_state.h"

void ResetProcessState()
{
    ResetImagingState();
    ResetSolverState();
    ResetScreenState();
    ResetAppState();
}
