#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

/// Instances and picture-sized buffers come from these two, which start as malloc and free.
extern void* (*s_mallocFunc)(std::size_t size);
extern void (*s_freeFunc)(void* block);

/// Owns bytes that are not cleared. The length is 0 whenever there are none.
struct AME_BUFFER {
    struct Releaser {
        void operator()(void* block) const { s_freeFunc(block); }
    };

    std::unique_ptr<std::uint8_t[], Releaser> data;
    std::size_t length = 0;

    template <class T>
    T* as() const {
        return reinterpret_cast<T*>(data.get());
    }
};

/// Gives the buffer `size` new bytes. Null on failure.
std::uint8_t* MallocABuffer(AME_BUFFER& buffer, std::size_t size);
/// The same, but lets go of the old bytes first, so that the two never add up.
std::uint8_t* ReMallocABuffer(AME_BUFFER& buffer, std::size_t size);
