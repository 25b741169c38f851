#pragma once

// Studio-range YCbCr in fixed point.

#include "effects/pixels/Pixel.h"

namespace effects {

inline constexpr int kStudioBlack = 16;
inline constexpr int kStudioWhite = 235;
inline constexpr int kStudioRange = kStudioWhite - kStudioBlack;

inline constexpr auto studioLuma = [](const Pixel& p) {
    return ((269480 * p.r + 528480 * p.g + 102760 * p.b) >> 20) + kStudioBlack;
};

/// Rebuilds the pixel from `luma` and its own chroma.
constexpr void setStudioLuma(Pixel& p, int luma) {
    const int u = (460320 * p.b - 155190 * p.r - 305140 * p.g) >> 20;
    const int v = (460320 * p.r - 385880 * p.g - 74450 * p.b) >> 20;
    const int grey = 305140 * (luma - kStudioBlack);
    p.setColor(clampByte((grey + 529010 * u) >> 18), clampByte((grey - 102500 * u - 213120 * v) >> 18),
               clampByte((grey + 418380 * v) >> 18));
}

}  // namespace effects
