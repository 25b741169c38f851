#include "memory/BlockManager.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace memory {

struct alignas(kAlignment) BlockHeader {
    static constexpr std::int32_t kEndMarker = -1;

    std::int32_t size;
    std::int32_t used;

    bool isEnd() const { return size == kEndMarker; }
    bool isFree() const { return !isEnd() && !used; }
    std::byte* payload() { return reinterpret_cast<std::byte*>(this + 1); }
    BlockHeader* next() { return reinterpret_cast<BlockHeader*>(payload() + size); }
    void absorbNext() { size += kAlignment + next()->size; }
};
static_assert(sizeof(BlockHeader) == kAlignment);

}  // namespace memory

using memory::BlockHeader;
using memory::kAlignment;

BlockHeader* MMemMgrCreate(void* region, int size) {
    if (!region || size <= 0)
        return nullptr;
    auto space = static_cast<std::size_t>(size);
    if (!std::align(kAlignment, memory::kRegionOverhead + kAlignment, region, space))
        return nullptr;
    const int usable = (static_cast<int>(space) - memory::kRegionOverhead) / kAlignment * kAlignment;
    auto* first = new (region) BlockHeader{usable, false};
    new (first->next()) BlockHeader{BlockHeader::kEndMarker, false};
    return first;
}

void* MMemAlloc(BlockHeader* manager, int size) {
    return MMemAllocStatic(manager, size);
}

void MMemFree(BlockHeader* manager, void* payload) {
    if (manager)
        MMemFreeStatic(manager, payload);
    else
        std::free(payload);
}

void* MMemAllocStatic(BlockHeader* manager, int size) {
    if (!manager || size <= 0)
        return nullptr;
    for (BlockHeader* block = manager; !block->isEnd(); block = block->next()) {
        if (block->used || block->size < size)
            continue;
        const int wanted = (size + kAlignment - 1) / kAlignment * kAlignment;
        if (const int rest = block->size - wanted - kAlignment; rest >= kAlignment) {
            block->size = wanted;
            new (block->next()) BlockHeader{rest, false};
        }
        block->used = true;
        return block->payload();
    }
    return nullptr;
}

void MMemFreeStatic(BlockHeader* manager, void* payload) {
    BlockHeader* before = nullptr;
    for (BlockHeader* block = manager; block && !block->isEnd(); before = block, block = block->next()) {
        if (block->payload() != payload)
            continue;
        block->used = false;
        if (block->next()->isFree())
            block->absorbNext();
        if (before && before->isFree())
            before->absorbNext();
        return;
    }
}

bool MMemIsEmpty(BlockHeader* manager, int usableSize) {
    return manager && manager->isFree() && manager->size == usableSize;
}

int MMemSize(BlockHeader* manager, const void* payload) {
    for (BlockHeader* block = manager; block && !block->isEnd(); block = block->next())
        if (block->payload() == payload)
            return block->size;
    return 0;
}

double MMemUsed(BlockHeader* manager) {
    double used = 0;
    for (BlockHeader* block = manager; block && !block->isEnd(); block = block->next())
        used += block->used ? block->size : 0;
    return used;
}
