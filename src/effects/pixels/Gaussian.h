#pragma once

#include "effects/pixels/Plane.h"

#include <span>
#include <vector>

/// 2 * radius + 1 weights that sum to a little under 1024.
std::vector<int> GenerateGuassianKernel_1D(int radius, float sigma);

// Blurs along the rows and then down the columns, repeating the edge. The result is opaque. The three pictures are
// of one size; `tmp` is scratch, and `dst` may be `src`.

void GuassianBlurSeperately_2D_BGRA(effects::Pixels dst, effects::Pixels tmp, effects::Pixels src,
                                    std::span<const int> kernel);
/// Blurs the green channel alone, and gives it as a grey.
void GuassianBlurSeperately_2D_GChannel(effects::Pixels dst, effects::Pixels tmp, effects::Pixels src,
                                        std::span<const int> kernel);
