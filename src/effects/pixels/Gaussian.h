#pragma once

#include "effects/pixels/Plane.h"

#include <span>
#include <vector>

namespace effects {

inline constexpr int kLargestBlurRadius = 32;

/// The radius of a blur that suits a feature `length` pixels across.
constexpr int blurRadiusFor(int length) {
    return limit_min_max((26 * length - 2496) / 422 + 6, 0, kLargestBlurRadius);
}

/// The weights of a Gaussian whose sigma is a third of `radius`, from the centre outwards, in 1/65536.
std::vector<int> halfBell(int radius);

}  // namespace effects

/// 2 * radius + 1 weights that sum to a little under 1024.
std::vector<int> GenerateGuassianKernel_1D(int radius, float sigma);

// Blurs along the rows and then down the columns, repeating the edge. The result is opaque. The three pictures are
// of one size; `tmp` is scratch, and `dst` may be `src`.

void GuassianBlurSeperately_2D_BGRA(effects::Pixels dst, effects::Pixels tmp, effects::Pixels src,
                                    std::span<const int> kernel);
/// Blurs the green channel alone, and gives it as a grey.
void GuassianBlurSeperately_2D_GChannel(effects::Pixels dst, effects::Pixels tmp, effects::Pixels src,
                                        std::span<const int> kernel);
