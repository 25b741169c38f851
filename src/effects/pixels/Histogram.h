#pragma once

#include "effects/pixels/Loops.h"

#include <array>
#include <mutex>
#include <vector>

namespace effects {

/// How many pixels have each level from 0 to 255.
struct Histogram {
    std::array<std::int64_t, 256> counts{};

    /// The first level, going up from 0, at which the running count reaches `count`; 0 if it never does.
    int reachedFromBottom(std::int64_t count) const {
        for (int level = 0; level < 256; ++level) {
            if ((count -= counts[level]) <= 0)
                return level;
        }
        return 0;
    }
    /// The same going down from 255.
    int reachedFromTop(std::int64_t count) const {
        for (int level = 255; level > 0; --level) {
            if ((count -= counts[level]) <= 0)
                return level;
        }
        return 0;
    }
    int lowest() const { return reachedFromBottom(1); }
    int highest() const { return reachedFromTop(1); }
    /// The sum of the levels of all pixels.
    std::int64_t levelSum() const {
        std::int64_t sum = 0;
        for (int level = 0; level < 256; ++level)
            sum += level * counts[level];
        return sum;
    }
};

template <class T>
std::int64_t areaOf(const Plane<T>& plane) {
    return std::int64_t{plane.width} * plane.height;
}

/// Counts measure(Pixel) over a picture, or measure(byte) over a plane of bytes.
template <class T, class Measure>
Histogram histogramOf(const Plane<T>& plane, Measure measure) {
    // Neighbours tend to be alike, and would wait for one another's increments if they shared a counter.
    constexpr int kLanes = 4;
    Histogram total;
    std::mutex mutex;
    forEachBand(plane.height, plane.width, [=, &total, &mutex](int first, int end) {
        std::array<std::array<int, 256>, kLanes> counts{};
        std::vector<std::uint16_t> levels(plane.width);
        for (int y = first; y < end; ++y) {
            std::transform(plane.row(y), plane.row(y) + plane.width, levels.begin(), [=](T element) {
                if constexpr (std::is_same_v<T, Word>)
                    return measure(unpack(element));
                else
                    return measure(element);
            });
            for (std::size_t x = 0; x < levels.size(); ++x)
                ++counts[x % kLanes][levels[x]];
        }
        const std::scoped_lock lock(mutex);
        for (const auto& lane : counts)
            std::ranges::transform(total.counts, lane, total.counts.begin(), std::plus{});
    });
    return total;
}

}  // namespace effects
