#include "effects/warp/SourceMap.h"

#include <cstring>

namespace effects {
namespace {

/// Short enough for the fetched pixels to stay in the nearest cache.
constexpr int kRun = 128;

/// The two pixels side by side at `words`; a picture one pixel wide has only the first.
void fetchPair(Word* pair, const Word* words, bool hasSecond) {
    if (hasSecond)
        std::memcpy(pair, words, 2 * sizeof(Word));
    else
        pair[0] = pair[1] = *words;
}

/// Fetching is scattered and mixing is not, so they are two loops, of which the second is vectorised.
void remapRun(Pixels source, const MapEntry* entries, Word* out, int count) {
    std::array<Word, 2 * kRun> upper, lower;
    const std::ptrdiff_t down = source.height > 1 ? source.stride : 0;
    for (int i = 0; i < count; ++i) {
        const Word* topLeft = source.data + entries[i].topLeft;
        fetchPair(&upper[2 * i], topLeft, source.width > 1);
        fetchPair(&lower[2 * i], topLeft + down, source.width > 1);
    }
#pragma GCC ivdep
    for (int i = 0; i < count; ++i) {
        const auto towardsRight = static_cast<int>(entries[i].weights & 0xFFFF);
        const auto towardsBottom = static_cast<int>(entries[i].weights >> 16);
        const auto between = [](int from, int to, int weight) {
            return from * MapEntry::kWhole + (to - from) * weight;
        };
        Pixel p = unpack(upper[2 * i]);
        p.apply(
            [=](int topLeft, int topRight, int bottomLeft, int bottomRight) {
                return between(between(topLeft, topRight, towardsRight), between(bottomLeft, bottomRight, towardsRight),
                               towardsBottom) >>
                       (2 * MapEntry::kWeightBits);
            },
            unpack(upper[2 * i + 1]), unpack(lower[2 * i]), unpack(lower[2 * i + 1]));
        p.a = unpack(out[i]).a;
        out[i] = pack(p);
    }
}

}  // namespace

void remap(Pixels source, Plane<MapEntry> map, Pixels image) {
    // A turned row crosses many rows of the source, so a few rows go side by side and share what has been loaded.
    constexpr int kRowsTogether = 16;
    forEachBand(image.height, image.width, [=](int first, int end) {
        for (int top = first; top < end; top += kRowsTogether) {
            for (int x = 0; x < image.width; x += kRun) {
                for (int y = top; y < std::min(top + kRowsTogether, end); ++y)
                    remapRun(source, &map.at(x, y), &image.at(x, y), std::min(kRun, image.width - x));
            }
        }
    });
}

}  // namespace effects
