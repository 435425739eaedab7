#pragma once
#include <functional>

namespace vantrel::platform {

// Runs body(0) … body(n-1) on at most as many threads as there are cores, the calling
// thread included: it runs iterations too, and helpers that have not started when the
// work runs out are taken back from the queue, so nested calls cannot starve a small
// machine.
void parallelFor(int n, const std::function<void(int)>& body);

// The same for background work that keeps every core busy: the helper threads run at a
// low priority (a nice value of 10), so that the window's thread and other work people
// wait on come first. The caller's thread keeps its own priority.
void parallelForInBackground(int n, const std::function<void(int)>& body);

}  // namespace vantrel::platform
