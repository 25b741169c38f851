#pragma once

#include "vision/face/Geometry.h"

#include <array>
#include <cstdint>

namespace face {

/// Drops fraction bits, to the nearest.
constexpr std::int64_t rounded(std::int64_t value, int bits) {
    return (value + (std::int64_t{1} << (bits - 1))) >> bits;
}

/// round(32768 / i), and 0 for 0. Use `reciprocal`, which has no upper limit.
extern const std::array<std::uint16_t, 500> tab0;
/// max(1, round(sqrt(i))).
extern const std::array<std::uint8_t, 16345> tab;

constexpr int computeReciprocal(int value) {
    return (32768 + value / 2) / value;
}

/// 1 / value with 15 fraction bits.
inline int reciprocal(int value) {
    return value < std::ssize(tab0) ? tab0[value] : computeReciprocal(value);
}

/// A magnification, with 20 fraction bits.
class Scale {
public:
    static constexpr int kBits = 20;

    constexpr Scale() = default;
    static constexpr Scale ratio(int to, int from) { return Scale((std::int64_t{to} << kBits) / from); }

    /// `step` has 10 fraction bits.
    constexpr Scale next(int step) const { return Scale(step * rounded(value_, 10)); }
    constexpr int of(int length) const { return static_cast<int>(rounded(value_ * length, kBits)); }
    constexpr Size of(Size size) const { return {of(size.width), of(size.height)}; }
    /// length / scale, to the nearest.
    constexpr int reduce(int length) const {
        return static_cast<int>(((std::int64_t{length} << kBits) + value_ / 2) / value_);
    }

private:
    constexpr explicit Scale(std::int64_t value) : value_(value) {}

    std::int64_t value_ = 1 << kBits;
};

/// About 1.15, with 10 fraction bits.
inline constexpr int kFineScaleStep = 1178;

/// The window sizes of a search: from `base` upward while the window fits the picture.
struct ScaleLadder {
    static constexpr int kLargestSmallWindow = 60;

    Size base;
    Size picture;
    int smallStep = 0;  ///< From a window of up to kLargestSmallWindow pixels to the next.
    int largeStep = 0;

    /// Calls `visit(index, scale)` for each and returns their number.
    int forEach(auto visit) const {
        int index = 0;
        for (Scale scale; scale.of(base.width) <= picture.width && scale.of(base.height) <= picture.height;
             scale = scale.next(scale.of(base.width) > kLargestSmallWindow ? largeStep : smallStep))
            visit(index++, scale);
        return index;
    }

    int count() const {
        return forEach([](int, Scale) {});
    }
};

}  // namespace face
