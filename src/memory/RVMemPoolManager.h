#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

namespace memory {

struct BlockHeader;

struct PoolError {
    std::string_view domain;
    int code;
    std::string_view description;
};

}  // namespace memory

inline constexpr std::string_view RVMemPoolDomain = "RVMemPoolDomain";

/// Called on the allocating thread and outside the pool's lock, so it may free blocks.
class RVMemPoolWarningDelegate {
public:
    virtual ~RVMemPoolWarningDelegate() = default;
    /// The table of pools is nearly full. The allocation goes on.
    virtual void memPoolDidFaildWithError(const memory::PoolError&) {}
    /// A request failed; it is tried once more after this returns.
    virtual void memPoolDidReceivePhysicalMemPoolWarning() {}
    virtual void memPoolDidReceiveVirtualMemPoolWarning() {}
};

/// Carves large blocks out of regions ("pools"): physical ones from the heap, virtual ones from the kernel. A pool is
/// made on demand and removed with its last block. Callers use the functions of RVMalloc.h.
class RVMemPoolManager final : public RVMemPoolWarningDelegate {
public:
    static RVMemPoolManager& instance();
    /// Frees every pool, and so every block.
    static void releaseInstance();
    ~RVMemPoolManager() override;

    void setDelegate(std::weak_ptr<RVMemPoolWarningDelegate> delegate);

    /// The size of a standard pool, overhead included. A larger request gets a pool of its own.
    unsigned physicalMemPoolSize() const { return physical_.poolSize; }
    unsigned virtualMemPoolSize() const { return virtual_.poolSize; }
    void setPhysicalMemPoolSize(unsigned usableSize);
    void setVirtualMemPoolSize(unsigned usableSize);

    void* allocWithSize(int size) { return allocate(physical_, size); }
    /// As allocWithSize, without the warnings and the second attempt.
    void* tryAllocWithSize(int size) { return tryAllocate(physical_, size); }
    void freeWithPointer(void* block) { release(physical_, block); }
    /// Moves the contents to a new block whose rest is cleared. On failure the old block stays.
    void* reallocWithPointer(void* block, int size) { return reallocate(physical_, block, size); }

    void* allocVMWithSize(int size) { return allocate(virtual_, size); }
    void* tryAllocVMWithSize(int size) { return tryAllocate(virtual_, size); }
    void freeVMWithPointer(void* block) { release(virtual_, block); }
    void* reallocVMWithPointer(void* block, int size) { return reallocate(virtual_, block, size); }

    void freeAllMems();
    /// Logs the size and the use of every pool.
    void printMemPool();

private:
    static constexpr int kSlots = 128;

    struct PoolRecord {
        void* region = nullptr;
        memory::BlockHeader* manager = nullptr;
        int size = 0;
    };

    /// The two families fill the one table from opposite ends.
    struct Family {
        int firstSlot;
        int step;
        void* (*takeRegion)(int size);
        void (*returnRegion)(void* region, int size);
        void (RVMemPoolWarningDelegate::*warning)();
        std::atomic<unsigned> poolSize;
        int pools = 0;
    };

    RVMemPoolManager();

    void* allocate(Family& family, int size);
    void* tryAllocate(Family& family, int size);
    void release(Family& family, void* block);
    void* reallocate(Family& family, void* block, int size);

    // These need the lock.
    int freeSlots() const { return kSlots - physical_.pools - virtual_.pools; }
    PoolRecord& pool(const Family& family, int index) { return poolRecords_[family.firstSlot + index * family.step]; }
    PoolRecord* poolHolding(const Family& family, const void* block);
    void* createPoolRecord(Family& family, int poolSize, int requestSize);
    void removePool(Family& family, PoolRecord& record);

    std::mutex memPoolLock_;
    std::array<PoolRecord, kSlots> poolRecords_;
    Family physical_;
    Family virtual_;
    std::weak_ptr<RVMemPoolWarningDelegate> delegate_;
};
