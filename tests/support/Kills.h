#pragma once

#include <functional>

namespace test {

/// Runs `work` in a child process, a copy of this one, that is killed just after the `step`th time it renames, links
/// or removes a file, where a write to the disk becomes lasting. True when it was killed, false when the work took
/// fewer steps. Only the calling thread goes on in the child: it first waits for the background work of this process
/// to end, and no other thread of a test may be at work meanwhile.
[[nodiscard]] bool killedAfterStep(int step, const std::function<void()>& work);

/// Runs `work` to its end in such a child, as the next start of the program would.
void runInChild(const std::function<void()>& work);

}  // namespace test
