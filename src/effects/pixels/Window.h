#pragma once

// Measures of the 3 x 3 window around (x, y), which must not lie on the edge of the plane.

#include "effects/pixels/Plane.h"

namespace effects {

inline int largestAround(const Bytes& plane, int x, int y) {
    const auto ofRow = [x](const std::uint8_t* row) {
        return std::max<int>(std::max<int>(row[x - 1], row[x]), row[x + 1]);
    };
    return std::max(std::max(ofRow(plane.row(y - 1)), ofRow(plane.row(y))), ofRow(plane.row(y + 1)));
}

/// Nine times the centre less its eight neighbours, clamped. Has the alpha of the centre.
inline Pixel sharpenedAt(const Pixels& plane, int x, int y) {
    const auto ofRow = [x](const Word* row) {
        Pixel sum = unpack(row[x]);
        sum.apply([](int a, int b, int c) { return a + b + c; }, unpack(row[x - 1]), unpack(row[x + 1]));
        return sum;
    };
    Pixel p = unpack(plane.at(x, y));
    p.apply([](int centre, int above, int level, int below) { return clampByte(10 * centre - above - level - below); },
            ofRow(plane.row(y - 1)), ofRow(plane.row(y)), ofRow(plane.row(y + 1)));
    return p;
}

/// A value over the largest near it: flat areas go white and the dark side of an edge stays dark.
inline int pencil(int value, int largest) {
    // A float holds this quotient exactly enough, and unlike a table it vectorises.
    const int reciprocal = static_cast<int>(static_cast<float>(1 << 24) / static_cast<float>(largest + 8));
    return std::min(255, (value * reciprocal) >> 16);
}

}  // namespace effects
