#pragma once

// Bilinear warps through a map that is kept from run to run.

#include "effects/core/Instance.h"
#include "effects/pixels/Loops.h"

namespace effects {

/// Where one pixel comes from.
struct MapEntry {
    static constexpr int kWeightBits = 10;
    static constexpr int kWhole = 1 << kWeightBits;

    std::uint32_t topLeft;  ///< The index of the first of the four pixels around the point.
    std::uint32_t weights;  ///< Of the right pair in the low half, and of the lower pair in the high half.

    /// A point outside the picture takes its edge. The last column is told as all of the right pair of the column
    /// before it, and the last row likewise, so that sampling never has to clamp.
    static MapEntry at(AME_FLOATPOS point, int width, int height) {
        const auto split = [](float place, int length) {
            const float inside = std::min(place > 0 ? place : 0, static_cast<float>(length - 1));
            const int whole = std::min(static_cast<int>(inside), std::max(length - 2, 0));
            return std::pair(whole, static_cast<int>((inside - static_cast<float>(whole)) * kWhole));
        };
        const auto [x, right] = split(point.aX, width);
        const auto [y, down] = split(point.aY, height);
        return {static_cast<std::uint32_t>(y * width + x), static_cast<std::uint32_t>(down << 16 | right)};
    }
};

/// Gives the picture the colours of `source`, whose rows follow one another directly. Keeps alpha.
void remap(Pixels source, Plane<MapEntry> map, Pixels image);

/// Each pixel takes the colour of the kept copy at the AME_FLOATPOS sourceOf(x, y). That is asked only when the size
/// or one of the `dependsOn` bits is dirty.
template <class SourceOf>
int warpThroughMap(Pixels image, AME_INST& inst, unsigned dependsOn, SourceOf sourceOf) {
    const auto map = workPlane<MapEntry>(inst, kDirtySize);
    if (!map)
        return kAmeNoMemory;
    if (inst.takeDirty(dependsOn | kDirtySize)) {
        forEachElement(map, [=](MapEntry& entry, int x, int y) {
            entry = MapEntry::at(sourceOf(static_cast<float>(x), static_cast<float>(y)), map.width, map.height);
        });
    }
    remap(keptCopy(inst), map, image);
    return kAmeOk;
}

}  // namespace effects
