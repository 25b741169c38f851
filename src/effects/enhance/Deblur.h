#pragma once

#include "effects/pixels/Plane.h"

namespace effects {

/// Lets a caller keep the blurred picture from one run to the next.
struct BlurRecord {
    Pixels blurred;        ///< As large as the picture.
    bool makeBlur = true;  ///< Whether `blurred` must be filled now.
    int weight = 384;      ///< 0 gives the blur, 256 the picture as it is, and more sharpens.
};

}  // namespace effects

/// Moves the picture away from its own blur. Keeps alpha.
int CeDeblurByExtrapolation_BGRA(effects::Pixels image, const effects::BlurRecord& record);
/// With the default weight and a blur that lasts for the call.
int CeDeblurByExtrapolation_BGRA(effects::Pixels image);
