// The whole process's state back to its start, for the tests: every subsystem's process-wide
// variables (image primitives, solver, screen reader, shell) take their values at program
// start again, and what they held (the window capture, snapshots, icons) is freed. Every
// fixture that touches process state calls it before and after its test. Only while no
// solver worker runs.
#pragma once

void ResetProcessState();
