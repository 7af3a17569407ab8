// Helper threads that share a search's work with the thread that searches. They are started
// when a search first asks for them and kept, idle, for the next search: starting threads for
// every search would cost more than a small search itself.
#pragma once

#include <functional>

// Calls `task` on this thread and, at the same time, on up to `helpers` helper threads, and
// returns once every call has returned. A helper may still start its call after this
// thread's call has returned, so `task` must leave nothing undone for later calls and a late
// call must find nothing left to do: it is meant to take pieces of work from a shared counter
// until none is left. While another thread runs such a spread task, `task` is called on this
// thread alone.
void RunWithHelpers(unsigned helpers, const std::function<void()>& task);
