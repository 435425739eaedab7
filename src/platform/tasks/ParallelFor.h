#pragma once
#include <functional>

namespace vantrel::platform {

// Runs body(0) … body(n-1) and returns when all have run. The calling thread runs
// iterations too; the other threads of the loop are borrowed from the task pool
// (Tasks.h) of the calling thread, the one whose task calls, or the one a
// TaskPool::ThreadScope on the calling thread names: at most as many threads as there are
// cores, the caller included. Helpers that have not started when the work runs out are
// taken back from the pool's queue, so nested loops cannot starve a small machine.
//
// A loop with no pool to borrow from (called outside any task and scope), or whose pool
// has shut down, runs on the calling thread alone. The pool's shutdown waits for the
// helpers that run; a helper that starts after it runs no iteration. When an iteration
// throws, no further iteration starts, and the first exception is thrown again on the
// calling thread after all helpers have ended.
void parallelFor(int n, const std::function<void(int)>& body);

// The same for background work that keeps every core busy: the helpers run on the pool's
// threads of the lowest priority, at a nice value of 10, so that the window's thread and
// other work people wait on come first. The caller's thread keeps its own priority.
void parallelForInBackground(int n, const std::function<void(int)>& body);

}  // namespace vantrel::platform
