#include "effects/pixels/Loops.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <thread>

namespace effects {

void detail::runInBands(int count, int pixelsEach, const std::function<void(int, int)>& band) {
    // Below this, waking another thread takes longer than the work.
    constexpr int kPixelsPerTask = 32 * 1024;
    // Enough to even out busy cores, and few enough that starting a band costs nothing to speak of.
    constexpr int kBandsPerThread = 4;

    if (count <= 0)
        return;
    const int grain = std::max({1, kPixelsPerTask / std::max(pixelsEach, 1),
                                count / (kBandsPerThread * tbb::this_task_arena::max_concurrency())});
    if (count <= grain)
        return band(0, count);
#ifdef __SANITIZE_THREAD__
    // ThreadSanitizer cannot see how TBB hands work over. With a plain thread it still checks band against band.
    const std::jthread upperHalf(band, 0, count / 2);
    band(count / 2, count);
#else
    tbb::parallel_for(tbb::blocked_range(0, count, grain),
                      [&](const auto& range) { band(range.begin(), range.end()); });
#endif
}

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
bool detail::hasAvx2() {
    return __builtin_cpu_supports("avx2");
}
#endif

void copyPixels(Pixels from, Pixels to) {
    forEachRow(from, [=](int y) { std::copy_n(from.row(y), from.width, to.row(y)); });
}

}  // namespace effects
