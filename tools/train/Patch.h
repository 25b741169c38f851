#pragma once

#include "vision/face/Images.h"

#include <vector>

namespace train {

/// One window of a scene, reduced to a cascade's base size.
struct Patch {
    std::array<std::uint8_t, face::kSmileWindow.width * face::kSmileWindow.height> pixels;
    std::uint8_t deviation = 1;  ///< Of the window before it was reduced.
    std::uint8_t fold = 0;       ///< 0 or 1, and the same for all patches of one photograph.

    face::GreyView view(face::Size base) const { return {pixels.data(), base, base.width}; }
};

using Patches = std::vector<Patch>;

}  // namespace train
