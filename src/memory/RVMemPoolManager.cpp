#include "memory/RVMemPoolManager.h"

#include "memory/BlockManager.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

using memory::kAlignment;
using memory::kRegionOverhead;

namespace {

constexpr unsigned kMiB = 1 << 20;
constexpr int kLargestRequest = std::numeric_limits<int>::max() - kRegionOverhead - kAlignment;
constexpr int kFewSlots = 2;
constexpr memory::PoolError kOverstepBoundary{RVMemPoolDomain, 1, "Overstep boundary"};

// An unaligned region would lose part of its payload, and a dedicated pool has none to spare.
void* heapRegion(int size) {
    return ::operator new (size, std::align_val_t{kAlignment}, std::nothrow);
}

void returnHeapRegion(void* region, int) {
    ::operator delete (region, std::align_val_t{kAlignment});
}

void* vm_malloc(int size) {
    void* region = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) {
        std::fprintf(stderr, "vm_allocate error, err = %i\n", errno);
        return nullptr;
    }
    return region;
}

void vm_free(void* region, int size) {
    if (munmap(region, size) != 0)
        std::fprintf(stderr, "vm_free error, err = %i\n", errno);
}

unsigned poolSizeFor(unsigned usableSize, unsigned largest) {
    return std::clamp<unsigned>(usableSize, kAlignment, largest) + kRegionOverhead;
}

struct Singleton {
    std::mutex lock;
    std::unique_ptr<RVMemPoolManager> manager;
};

// Never destroyed: other statics and threads give their blocks back while the process ends.
Singleton& singleton() {
    static auto& holder = *new Singleton;
    return holder;
}

}  // namespace

RVMemPoolManager& RVMemPoolManager::instance() {
    const std::scoped_lock lock(singleton().lock);
    if (!singleton().manager)
        singleton().manager.reset(new RVMemPoolManager);
    return *singleton().manager;
}

void RVMemPoolManager::releaseInstance() {
    const std::scoped_lock lock(singleton().lock);
    singleton().manager.reset();
}

RVMemPoolManager::RVMemPoolManager()
    : physical_{.firstSlot = 0,
                .step = 1,
                .takeRegion = heapRegion,
                .returnRegion = returnHeapRegion,
                .warning = &RVMemPoolWarningDelegate::memPoolDidReceivePhysicalMemPoolWarning,
                .poolSize = 8 * kMiB + kRegionOverhead},
      virtual_{.firstSlot = kSlots - 1,
               .step = -1,
               .takeRegion = vm_malloc,
               .returnRegion = vm_free,
               .warning = &RVMemPoolWarningDelegate::memPoolDidReceiveVirtualMemPoolWarning,
               .poolSize = 16 * kMiB + kRegionOverhead} {}

RVMemPoolManager::~RVMemPoolManager() {
    freeAllMems();
}

void RVMemPoolManager::setDelegate(std::weak_ptr<RVMemPoolWarningDelegate> delegate) {
    const std::scoped_lock lock(memPoolLock_);
    delegate_ = std::move(delegate);
}

void RVMemPoolManager::setPhysicalMemPoolSize(unsigned usableSize) {
    physical_.poolSize = poolSizeFor(usableSize, 16 * kMiB);
}

void RVMemPoolManager::setVirtualMemPoolSize(unsigned usableSize) {
    virtual_.poolSize = poolSizeFor(usableSize, 32 * kMiB);
}

void* RVMemPoolManager::allocate(Family& family, int size) {
    std::unique_lock lock(memPoolLock_);
    const auto delegate = delegate_.lock();
    const bool nearlyFull = freeSlots() <= kFewSlots;
    lock.unlock();

    if (delegate && nearlyFull)
        delegate->memPoolDidFaildWithError(kOverstepBoundary);
    if (void* block = tryAllocate(family, size))
        return block;
    if (delegate)
        (*delegate.*family.warning)();
    return tryAllocate(family, size);
}

void* RVMemPoolManager::tryAllocate(Family& family, int size) {
    if (size <= 0 || size > kLargestRequest)
        return nullptr;
    const int request = (size + kAlignment - 1) / kAlignment * kAlignment;
    const int standardSize = static_cast<int>(family.poolSize);

    const std::scoped_lock lock(memPoolLock_);
    if (request + kRegionOverhead > standardSize && freeSlots() > 0)
        return createPoolRecord(family, request + kRegionOverhead, request);
    for (int index = 0; index < family.pools; ++index)
        if (void* block = MMemAlloc(pool(family, index).manager, request))
            return block;
    return freeSlots() > 0 ? createPoolRecord(family, standardSize, request) : nullptr;
}

void* RVMemPoolManager::createPoolRecord(Family& family, int poolSize, int requestSize) {
    if (void* region = family.takeRegion(poolSize))
        pool(family, family.pools++) = {region, MMemMgrCreate(region, poolSize), poolSize};
    return family.pools > 0 ? MMemAlloc(pool(family, family.pools - 1).manager, requestSize) : nullptr;
}

RVMemPoolManager::PoolRecord* RVMemPoolManager::poolHolding(const Family& family, const void* block) {
    for (int index = 0; index < family.pools; ++index) {
        PoolRecord& record = pool(family, index);
        const auto offset = reinterpret_cast<std::uintptr_t>(block) - reinterpret_cast<std::uintptr_t>(record.region);
        if (offset < static_cast<std::uintptr_t>(record.size))
            return &record;
    }
    return nullptr;
}

void RVMemPoolManager::removePool(Family& family, PoolRecord& record) {
    MMemMgrDestroy(record.manager, record.region);
    family.returnRegion(record.region, record.size);
    PoolRecord& last = pool(family, --family.pools);
    record = last;
    last = {};
}

void RVMemPoolManager::release(Family& family, void* block) {
    const std::scoped_lock lock(memPoolLock_);
    PoolRecord* record = poolHolding(family, block);
    if (!record)
        return;
    MMemFree(record->manager, block);
    if (MMemIsEmpty(record->manager, (record->size - kRegionOverhead) / kAlignment * kAlignment))
        removePool(family, *record);
}

void* RVMemPoolManager::reallocate(Family& family, void* block, int size) {
    void* moved = allocate(family, size);
    if (!block || !moved)
        return moved;
    std::memset(moved, 0, size);
    {
        const std::scoped_lock lock(memPoolLock_);
        if (const PoolRecord* record = poolHolding(family, block))
            std::memcpy(moved, block, std::min(size, MMemSize(record->manager, block)));
    }
    release(family, block);
    return moved;
}

void RVMemPoolManager::freeAllMems() {
    const std::scoped_lock lock(memPoolLock_);
    for (Family* family : {&physical_, &virtual_})
        while (family->pools > 0)
            removePool(*family, pool(*family, 0));
}

void RVMemPoolManager::printMemPool() {
    constexpr const char* kColumns = "No.\t\tTotal\t\tUsed";
    const std::scoped_lock lock(memPoolLock_);
    std::fprintf(stderr, "------Physical Memory-------\n%s\n", kColumns);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot == kSlots / 2)
            std::fprintf(stderr, "\n------Virtual Memory--------\n%s\n", kColumns);
        if (const PoolRecord& record = poolRecords_[slot]; record.region)
            std::fprintf(stderr, "%i\t\t%.3fM\t\t%.3fM\n", slot, static_cast<double>(record.size) / kMiB,
                         MMemUsed(record.manager) / kMiB);
    }
}
