#pragma once

#include <cstdint>
#include <memory>

// Large working buffers from the process-wide pool. Blocks are 32-byte aligned and not cleared. A size of 0 or less,
// or one that cannot be met, gives null. Each block goes back through the function of its own family; null and
// foreign addresses are ignored. Safe on any thread.

[[nodiscard]] std::uint8_t* RVMalloc(int size);
void RVFree(void* block);

/// The same from pools of whole pages, which go back to the kernel with their last block.
[[nodiscard]] std::uint8_t* RVVMMalloc(int size);
void RVVMFree(void* block);

namespace memory {

template <void (*release)(void*)>
struct Releaser {
    void operator()(void* block) const { release(block); }
};

/// Owns a block of RVMalloc.
using Block = std::unique_ptr<std::uint8_t[], Releaser<RVFree>>;
/// Owns a block of RVVMMalloc.
using VirtualBlock = std::unique_ptr<std::uint8_t[], Releaser<RVVMFree>>;

}  // namespace memory
