#pragma once

#include "effects/pixels/Plane.h"

#include <span>
#include <vector>

namespace effects {

/// One quarter of a square kernel that is symmetric both ways: entry [j][k] weighs the pixels j rows and k columns
/// from the centre.
using Bell = std::vector<std::vector<int>>;

/// Gives each pixel of level n > 0 the exact mean of `source` under bells[n - 1], rounded down, with the edge
/// repeated. Keeps alpha. The last bell is the largest. A bell need not separate into two passes; the cost still
/// grows only with its radius, not with its area.
void blurByLevel(Pixels source, Bytes levels, std::span<const Bell> bells, Pixels image);

}  // namespace effects
