#include "effects/film/Scratches.h"

#include "effects/pixels/Loops.h"

#include <cstdlib>

using namespace effects;

namespace {

constexpr int kSide = 10;
using Mask = std::array<std::array<int, kSide>, kSide>;

/// A dark blob on white. `depth` is its darkest point, and `slant` shifts its rows sideways, in tenths of a pixel each.
constexpr Mask blotch(int depth, int slant) {
    constexpr std::array<int, kSide> kProfile{0, 8, 38, 88, 124, 112, 65, 22, 3, 0};
    constexpr int kPeakAt = 4;
    Mask mask{};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int column = kProfile[x] ? limit_min_max(x + slant * (y - kPeakAt) / 10, 0, kSide - 1) : x;
            mask[y][x] = 255 - depth * kProfile[column] * kProfile[y] / (kProfile[kPeakAt] * kProfile[kPeakAt]);
        }
    }
    return mask;
}

constexpr std::array g_FuncMap_MakeNoise{blotch(124, 0), blotch(225, 6),  blotch(170, -10),
                                         blotch(90, 12), blotch(200, -4), blotch(90, 12)};
constexpr std::array g_FuncMap_MakeLine{243, 227, 225};

}  // namespace

void DoAndNoise(Pixels image, int blotches, int scratches) {
    if (image.width <= kSide || image.height <= kSide)
        return;
    for (int i = 0; i < blotches; ++i) {
        const int top = std::rand() % (image.height - kSide);
        const int left = std::rand() % (image.width - kSide);
        const Mask& mask = g_FuncMap_MakeNoise[std::rand() % g_FuncMap_MakeNoise.size()];
        forEachPixel(image.part(left, top, left + kSide, top + kSide),
                     [&mask](Pixel& p, int x, int y) { p.apply([&](int value) { return value & mask[y][x]; }); });
    }
    for (int i = 0; i < scratches; ++i) {
        const int width = std::rand() % 3 + 1;
        const int left = std::rand() % (image.width - kSide);
        forEachPixel(image.part(left, 0, left + width, image.height), [](Pixel& p, int x, int) {
            p.apply([x](int value) { return clampByte((value & g_FuncMap_MakeLine[x]) + 30); });
        });
    }
}
