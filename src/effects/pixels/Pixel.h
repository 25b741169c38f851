#pragma once

// One pixel's arithmetic. All of it is inline, so that the loops around it can be vectorised.

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int limit_min_max(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}

namespace effects {

/// A pixel in memory: blue in the lowest byte, then green, red and alpha.
using Word = std::uint32_t;
inline constexpr Word kAlphaMask = 0xFF000000;

/// A pixel being worked on. Storing it keeps the low byte of each channel.
struct Pixel {
    int b = 0;
    int g = 0;
    int r = 0;
    int a = 0;

    constexpr void setColor(int blue, int green, int red) {
        b = blue;
        g = green;
        r = red;
    }
    constexpr void setColor(const Pixel& other) { setColor(other.b, other.g, other.r); }
    constexpr void setGrey(int value) { setColor(value, value, value); }

    /// Replaces each colour channel by rule(that channel, the same channel of each of the others).
    template <class Rule, class... Others>
    constexpr void apply(Rule rule, const Others&... others) {
        setColor(rule(b, others.b...), rule(g, others.g...), rule(r, others.r...));
    }

    constexpr int max() const { return std::max(std::max(b, g), r); }
    constexpr int min() const { return std::min(std::min(b, g), r); }
    constexpr int mid() const { return b + g + r - max() - min(); }
    bool operator==(const Pixel&) const = default;
};

constexpr Pixel unpack(Word word) {
    return {static_cast<int>(word & 0xFF), static_cast<int>(word >> 8 & 0xFF), static_cast<int>(word >> 16 & 0xFF),
            static_cast<int>(word >> 24)};
}

constexpr Word pack(const Pixel& p) {
    return static_cast<Word>((p.b & 0xFF) | (p.g & 0xFF) << 8 | (p.r & 0xFF) << 16) | static_cast<Word>(p.a) << 24;
}

constexpr int clampByte(int value) {
    return std::min(std::max(value, 0), 255);
}

constexpr int clampPercent(int value) {
    return limit_min_max(value, 0, 100);
}

/// Truncates towards zero and saturates; NaN gives 0. For any value that may be out of range.
template <class Real>
constexpr int toInt(Real value) {
    constexpr Real kLimit = 2147483648.0;
    if (value >= kLimit)
        return std::numeric_limits<int>::max();
    if (value <= -kLimit)
        return std::numeric_limits<int>::min();
    return value == value ? static_cast<int>(value) : 0;
}

/// `percent` of `length`, truncated. Held to a range in which pixel distances can be added without overflow.
constexpr int percentOf(int length, int percent) {
    constexpr std::int64_t kFar = 1 << 24;
    return static_cast<int>(std::clamp(std::int64_t{length} * percent / 100, -kFar, kFar));
}

// The three greys. Looks differ in which they use, and each is part of the look.

/// The quickest: (B + 2G + R) / 4.
constexpr int luma4(const Pixel& p) {
    return (p.b + 2 * p.g + p.r) >> 2;
}

/// Luminance with 8-bit weights.
constexpr int grey8(const Pixel& p) {
    return (29 * p.b + 150 * p.g + 76 * p.r + 255) >> 8;
}

/// Luminance with 10-bit weights.
constexpr int grey10(const Pixel& p) {
    return (117 * p.b + 601 * p.g + 306 * p.r + 512) >> 10;
}

/// Luminance in 1/256.
constexpr int fineLuma(const Pixel& p) {
    return (7450 * p.b + 38442 * p.g + 19668 * p.r + 65535) >> 8;
}

/// Gives the pixel the chroma (u, v) and keeps its luminance.
constexpr void setChroma(Pixel& p, int u, int v) {
    const int luma = fineLuma(p);
    p.setColor(clampByte((luma + 516 * u) >> 8), clampByte((luma - 100 * u - 208 * v) >> 8),
               clampByte((luma + 408 * v) >> 8));
}

// Blends of one channel. They are objects so that they can be handed to Pixel::apply and still be inlined.

inline constexpr auto multiply = [](int base, int layer) { return (base * layer + 255) >> 8; };
inline constexpr auto screen = [](int base, int layer) { return 255 - (((255 - base) * (255 - layer)) >> 8); };
inline constexpr auto overlay = [](int base, int layer) {
    return base < 128 ? (base * layer) >> 7 : 255 - (((255 - base) * (255 - layer)) >> 7);
};

/// Goes amount / 256 of the way, rounding down. Beyond 256 it extrapolates, unclamped.
constexpr int mix(int from, int to, int amount) {
    return from + (((to - from) * amount) >> 8);
}

}  // namespace effects
