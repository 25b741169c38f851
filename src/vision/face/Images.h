#pragma once

#include "vision/face/FixedPoint.h"
#include "vision/face/Geometry.h"

#include <cstdint>
#include <span>

namespace face {

/// Someone else's one-byte pixels.
struct GreyView {
    const std::uint8_t* pixels = nullptr;
    Size size;
    int stride = 0;

    const std::uint8_t* row(int y) const { return pixels + y * stride; }
    GreyView part(const Rect& rect) const { return {row(rect.y) + rect.x, {rect.width, rect.height}, stride}; }
};

// Reductions write rows without padding to `out`, and return a view of them.

/// Takes the nearest pixel.
GreyView g_ReSize1(const GreyView& source, Scale step, Size size, std::span<std::uint8_t> out);
/// Averages blocks of pixels. `step` has 15 fraction bits; below 1 it repeats pixels.
GreyView g_ReSize(const GreyView& source, int step, Size size, std::span<std::uint8_t> out);
/// Interpolates along the rows, and takes the row at the middle of each block.
GreyView interpolateRows(const GreyView& source, Size size, std::span<std::uint8_t> out);
/// Averages one window of a picture down to a cascade's base size.
GreyView reduceWindow(const GreyView& picture, const Rect& window, Size base, std::span<std::uint8_t> out);

/// Fills a table whose entry (y, x) is the sum of `value(x, y)` above and to the left of it. The first row and
/// column must be zero already.
template <class Sum>
void integrate(Size size, int stride, Sum* table, auto value) {
    for (int y = 0; y < size.height; ++y) {
        Sum* row = table + (y + 1) * stride + 1;
        Sum sum = 0;
        for (int x = 0; x < size.width; ++x) {
            sum += value(x, y);
            row[x] = row[x - stride] + sum;
        }
    }
}

/// The sum over a rectangle, from the entry of its top-left corner in an integral table.
template <class Sum>
Sum g_LBPArea(const Sum* corner, int stride, int width, int height) {
    const Sum* below = corner + height * stride;
    return below[width] + corner[0] - corner[width] - below[0];
}

/// The integral tables of a picture's pixels and of their squares, in someone else's zeroed memory.
struct Integrals {
    Size size;
    std::span<std::uint32_t> sums;
    std::span<std::uint64_t> squares;  ///< A bright window of 258 pixels already overflows 32 bits.

    static constexpr int strideFor(Size size) { return size.width + 2; }
    static constexpr std::size_t entriesFor(Size size) { return std::size_t(strideFor(size)) * (size.height + 1); }
    int stride() const { return strideFor(size); }
};

void g_IntegralImage(const GreyView& picture, const Integrals& out);

/// The local binary pattern of a 3 x 3 grid read by `at(column, row)`: clockwise from the top left, a bit for each
/// neighbour that is at least the centre.
inline std::uint8_t patternCode(auto at) {
    const auto centre = at(1, 1);
    return static_cast<std::uint8_t>((at(0, 0) >= centre) | (at(1, 0) >= centre) << 1 | (at(2, 0) >= centre) << 2 |
                                     (at(2, 1) >= centre) << 3 | (at(2, 2) >= centre) << 4 | (at(1, 2) >= centre) << 5 |
                                     (at(0, 2) >= centre) << 6 | (at(0, 1) >= centre) << 7);
}

/// Entry (y, x) of `out` becomes the pattern around pixel (y + 1, x + 1).
void computeCodes(const GreyView& picture, int stride, std::span<std::uint8_t> out);
/// Entry (y, x) of `out` becomes the pattern around pixel (2y + 1, 2x + 1).
void g_QKCalFeatureImage(const GreyView& picture, int stride, std::span<std::uint8_t> out);

inline constexpr int kGradientBins = 4;

/// Integral tables of a window at its base size, with rows of width + 1 entries, one table after another.
using BlockSums = std::array<std::uint32_t, kGradientBins*(kSmileWindow.width + 1) * (kSmileWindow.height + 1)>;

/// One table, of the pixels.
BlockSums greySums(const GreyView& window);
/// One table for each direction, of the strength of the gradients that point that way.
BlockSums g_IntergalHOG(const GreyView& window);

}  // namespace face
