#include "memory/RVMalloc.h"

#include "memory/RVMemPoolManager.h"

std::uint8_t* RVMalloc(int size) {
    return static_cast<std::uint8_t*>(RVMemPoolManager::instance().allocWithSize(size));
}

void RVFree(void* block) {
    RVMemPoolManager::instance().freeWithPointer(block);
}

std::uint8_t* RVVMMalloc(int size) {
    return static_cast<std::uint8_t*>(RVMemPoolManager::instance().allocVMWithSize(size));
}

void RVVMFree(void* block) {
    RVMemPoolManager::instance().freeVMWithPointer(block);
}
