#pragma once

#include <cstddef>
#include <vector>

namespace test {

/// Whether allocations go to glibc's heap, which the sanitizers replace with their own.
bool allocatesFromTheSystemHeap();

/// Blocks that another thread made, filled and freed, of a size that the heap serves from itself rather than mapping
/// apart. From here on the heap keeps what is freed, as it does once a photo's picture has raised glibc's thresholds.
class FreedBlocks {
public:
    FreedBlocks();

    /// Whether they were in memory still once freed.
    bool wereKept() const;
    /// Of the whole pages in the blocks that were in memory once they were freed, the share that still is.
    double residentShare() const;

private:
    long residentPages() const;

    std::vector<std::byte*> blocks_;
    long freed_ = 0;
};

}  // namespace test
