#pragma once

// A first-fit allocator inside one region that the caller owns. It takes no locks.

namespace memory {

/// Payloads start at, and are sized in, multiples of this.
inline constexpr int kAlignment = 32;
/// What a region spends on its first header and its end marker.
inline constexpr int kRegionOverhead = 2 * kAlignment;

/// Stands before each payload. The first header of a region is the handle of its manager.
struct BlockHeader;

}  // namespace memory

/// Lays out one free block from the first aligned address of the region. Null when there is no room for one.
memory::BlockHeader* MMemMgrCreate(void* region, int size);
/// Has nothing to undo: the region's owner frees it.
inline void MMemMgrDestroy(memory::BlockHeader*, void*) {}

void* MMemAlloc(memory::BlockHeader* manager, int size);
/// Without a manager the block is taken to be the system heap's.
void MMemFree(memory::BlockHeader* manager, void* payload);

void* MMemAllocStatic(memory::BlockHeader* manager, int size);
/// Joins the block with its free neighbours. An address that starts no block is ignored.
void MMemFreeStatic(memory::BlockHeader* manager, void* payload);

/// Whether the region is one free block of `usableSize` bytes.
bool MMemIsEmpty(memory::BlockHeader* manager, int usableSize);
/// The size of the block's payload, which may exceed what was asked for.
int MMemSize(memory::BlockHeader* manager, const void* payload);
/// The bytes in use.
double MMemUsed(memory::BlockHeader* manager);
