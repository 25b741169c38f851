#include "support/FreedMemory.h"

#include "platform/base/Dispatch.h"
#include "support/Waiting.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace test {
namespace {

constexpr std::size_t kBlockSize = 64 << 10;
constexpr int kBlocks = 512;

}  // namespace

bool allocatesFromTheSystemHeap() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#else
    return true;
#endif
}

FreedBlocks::FreedBlocks() : blocks_(kBlocks) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    base::runInBackground([this] {
        for (std::byte*& block : blocks_)
            block = static_cast<std::byte*>(std::memset(std::malloc(kBlockSize), 1, kBlockSize));
        for (std::byte* block : blocks_)
            std::free(block);
    });
    settle();
    freed_ = residentPages();
}

bool FreedBlocks::wereKept() const {
    const long wholePages = kBlocks * static_cast<long>(kBlockSize / sysconf(_SC_PAGESIZE) - 1);
    return freed_ >= wholePages * 9 / 10;
}

double FreedBlocks::residentShare() const {
    return freed_ > 0 ? static_cast<double>(residentPages()) / static_cast<double>(freed_) : 0;
}

// A page that is no longer mapped counts as out.
long FreedBlocks::residentPages() const {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    long resident = 0;
    for (std::byte* block : blocks_) {
        const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
        const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + kBlockSize) / page * page;
        std::vector<unsigned char> pages((end - first) / page);
        if (mincore(reinterpret_cast<void*>(first), end - first, pages.data()) == 0)
            resident += std::ranges::count_if(pages, [](unsigned char state) { return state & 1; });
    }
    return resident;
}

}  // namespace test
