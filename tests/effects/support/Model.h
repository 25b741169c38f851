#pragma once

// For tests that hold a quick effect against a plain, slow statement of its rule.

#include "effects/support/Picture.h"

#include <gtest/gtest.h>

namespace effects {

/// The picture after one run of a fresh instance, which must succeed.
inline Picture after(int id, Picture picture, Picture* merge = nullptr) {
    EXPECT_EQ(picture.run(createInstance(id), merge), kAmeOk) << "id " << id;
    return picture;
}

/// The picture with the colours colorAt(x, y) and its own alpha.
inline Picture recolored(const Picture& picture, const std::function<Pixel(int x, int y)>& colorAt) {
    return {picture.width(), picture.height(), [&](int x, int y) {
                Pixel p = picture.at(x, y);
                p.setColor(colorAt(x, y));
                return p;
            }};
}

/// The mean of each channel, rounded down.
struct WeightedMean {
    Pixel sum;
    int total = 0;

    void add(const Pixel& p, int weight = 1) {
        sum.apply([=](int before, int value) { return before + weight * value; }, p);
        total += weight;
    }
    Pixel value() const { return {sum.b / total, sum.g / total, sum.r / total}; }
};

inline Pixel nearestOf(const Picture& picture, int x, int y) {
    return picture.at(limit_min_max(x, 0, picture.width() - 1), limit_min_max(y, 0, picture.height() - 1));
}

/// Calls visit(x, y) for the part of the window that lies inside the picture.
template <class Visit>
void forWindow(const Picture& picture, int x, int y, int across, int down, Visit visit) {
    for (int row = std::max(y - down, 0); row <= std::min(y + down, picture.height() - 1); ++row) {
        for (int column = std::max(x - across, 0); column <= std::min(x + across, picture.width() - 1); ++column)
            visit(column, row);
    }
}

constexpr Pixel opaqueGrey(int level) {
    return {level, level, level, 255};
}

}  // namespace effects
