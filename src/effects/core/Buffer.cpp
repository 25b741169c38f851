#include "effects/core/Buffer.h"

#include <cstdlib>

void* (*s_mallocFunc)(std::size_t) = std::malloc;
void (*s_freeFunc)(void*) = std::free;

std::uint8_t* MallocABuffer(AME_BUFFER& buffer, std::size_t size) {
    buffer.data.reset(static_cast<std::uint8_t*>(s_mallocFunc(size)));
    buffer.length = buffer.data ? size : 0;
    return buffer.data.get();
}

std::uint8_t* ReMallocABuffer(AME_BUFFER& buffer, std::size_t size) {
    buffer.data.reset();
    return MallocABuffer(buffer, size);
}
