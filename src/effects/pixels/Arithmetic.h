#pragma once

// Integer division and roots by way of floating point, which unlike the integer forms can be vectorised, and the
// blends that need them.

#include "effects/pixels/Pixel.h"

#include <array>
#include <cmath>

namespace effects {

/// dividend / divisor, exact while the dividend is within +-2^23.
constexpr int quotient(int dividend, int divisor) {
    return static_cast<int>(static_cast<float>(dividend) / static_cast<float>(divisor));
}

/// Divides any sum that is not negative by one positive number, exactly.
class Divisor {
public:
    explicit constexpr Divisor(double divisor) : reciprocal_(1 / divisor) {}
    constexpr int operator()(double sum) const { return static_cast<int>((sum + 0.5) * reciprocal_); }

private:
    double reciprocal_;
};

/// The square root, rounded down, of a value below 2^22.
inline int smallRoot(int value) {
    return static_cast<int>(std::sqrt(static_cast<float>(value)));
}

/// The length of (dx, dy), rounded down.
inline int wholeDistance(double dx, double dy) {
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

/// base / (divisor / 256), at most 255. A divisor of 0 gives 255.
constexpr int dodged(int base, int divisor) {
    return divisor ? std::min(255, quotient(base << 8, divisor)) : 255;
}

/// Burns under a dark layer and dodges under a light one.
inline constexpr auto vividLight = [](int base, int layer) {
    return layer >= 128 ? dodged(base, 511 - 2 * layer) : 255 - dodged(255 - base, 2 * layer);
};

/// Lightens towards the root of the base under a light layer, and barely darkens under a dark one.
inline constexpr auto paperSoftLight = [](int base, int layer) {
    const int lighter = ((layer - 128) * (16 * smallRoot(base) - base) + 128 * base) >> 7;
    const int darker = (base * ((layer - 128) * (255 - base) + 32768)) >> 15;
    return layer >= 128 ? lighter : darker;
};

/// A colour for each level.
using Palette = std::array<Word, 256>;

/// The palette whose entry v is the Pixel rule(v).
template <class Rule>
constexpr Palette makePalette(Rule rule) {
    Palette colors{};
    for (int v = 0; v < 256; ++v)
        colors[v] = pack(rule(v));
    return colors;
}

}  // namespace effects
