#include "memory/BlockManager.h"
#include "memory/RVMalloc.h"
#include "memory/RVMemPoolManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <thread>

namespace {

constexpr int kMiB = 1 << 20;

struct Listener : RVMemPoolWarningDelegate {
    void memPoolDidFaildWithError(const memory::PoolError& error) override { errors.push_back(error); }
    void memPoolDidReceivePhysicalMemPoolWarning() override {
        ++warnings;
        spare.reset();
    }

    std::vector<memory::PoolError> errors;
    int warnings = 0;
    memory::Block spare;
};

TEST(BlockManager, SplitsOnlyWhenABlockIsLeftAndJoinsInAnyOrder) {
    alignas(32) std::array<char, 1 + 31 + 64 + 320> region;
    std::array order{0, 1, 2};
    do {
        auto* manager = MMemMgrCreate(region.data() + 1, region.size() - 1);
        const std::array blocks{MMemAlloc(manager, 1), MMemAlloc(manager, 64), MMemAlloc(manager, 128)};
        EXPECT_EQ(blocks[0], region.data() + 64);
        EXPECT_EQ(MMemSize(manager, blocks[2]), 160) << "the 32 bytes left over hold a header but no payload";
        EXPECT_EQ(MMemUsed(manager), 256);
        EXPECT_EQ(MMemAlloc(manager, 1), nullptr);
        for (const int index : order)
            MMemFree(manager, blocks[index]);
        EXPECT_TRUE(MMemIsEmpty(manager, 320));
    } while (std::ranges::next_permutation(order).found);
    EXPECT_EQ(MMemMgrCreate(region.data(), 95), nullptr);
}

TEST(MemoryPool, ServesEverySizeAlignedAndRefusesNonsense) {
    for (const int size : {1, 8 * kMiB, 8 * kMiB + 1, 16 * kMiB + 1, 48'000'000}) {
        const memory::Block physical(RVMalloc(size));
        const memory::VirtualBlock paged(RVVMMalloc(size));
        for (std::uint8_t* block : {physical.get(), paged.get()}) {
            ASSERT_NE(block, nullptr) << size;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 32, 0U);
            block[0] = block[size - 1] = 1;
        }
    }
    for (const int size : {0, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(RVMalloc(size), nullptr);
        EXPECT_EQ(RVVMMalloc(size), nullptr);
    }
}

TEST(MemoryPool, FillsAPoolExactlyAndIgnoresTheOtherFamilysBlocks) {
    const memory::Block first(RVMalloc(4 * kMiB));
    const memory::Block tooLarge(RVMalloc(4 * kMiB));
    RVVMFree(first.get());
    RVFree(nullptr);
    const memory::Block rest(RVMalloc(4 * kMiB - 32));
    EXPECT_EQ(rest.get(), first.get() + 4 * kMiB + 32);
}

TEST(MemoryPool, AFullTableWarnsRetriesAndKeepsTheFamiliesApart) {
    auto& pool = RVMemPoolManager::instance();
    pool.setPhysicalMemPoolSize(0);
    ASSERT_EQ(pool.physicalMemPoolSize(), 96U);
    const auto listener = std::make_shared<Listener>();
    pool.setDelegate(listener);

    const memory::VirtualBlock roomy(RVVMMalloc(32));
    std::vector<memory::Block> blocks;
    for (int i = 0; i < 127; ++i)
        ASSERT_TRUE(blocks.emplace_back(RVMalloc(32)));
    ASSERT_EQ(listener->errors.size(), 2U);
    EXPECT_EQ(listener->errors[0].description, "Overstep boundary");

    EXPECT_EQ(RVMalloc(32), nullptr);
    EXPECT_EQ(listener->warnings, 1);
    EXPECT_TRUE(memory::VirtualBlock(RVVMMalloc(32)));
    listener->spare = std::move(blocks[5]);
    EXPECT_TRUE(memory::Block(RVMalloc(1000))) << "the freed block's pool gave up its slot";
}

TEST(MemoryPool, ReallocationKeepsTheContentsAndClearsTheRest) {
    std::uint8_t* block = RVMalloc(32);
    std::memset(block, 7, 32);
    const memory::Block moved(static_cast<std::uint8_t*>(RVMemPoolManager::instance().reallocWithPointer(block, 64)));
    EXPECT_EQ(moved[31], 7);
    EXPECT_EQ(moved[32], 0);
    EXPECT_EQ(memory::Block(RVMalloc(32)).get(), block);
}

TEST(MemoryPool, ThreadsNeverShareABlock) {
    const memory::Block keepsThePool(RVMalloc(1));
    std::vector<std::jthread> threads;
    for (int mark = 1; mark <= 4; ++mark) {
        threads.emplace_back([mark] {
            for (int size = 1; size < 2000; ++size) {
                const memory::Block block(RVMalloc(size));
                std::memset(block.get(), mark, size);
                ASSERT_EQ(std::count(block.get(), block.get() + size, mark), size);
            }
        });
    }
}

}  // namespace
