#pragma once

#include "effects/core/Instance.h"
#include "effects/enhance/Blurs.h"

namespace effects {

/// Blurs the picture, the more the larger it is, and returns it as it was. Empty without memory.
inline Pixels softenKeepingCopy(AME_IMAGE& image, AME_INST& inst) {
    const Pixels sharp = keepCopy(inst, image);
    if (sharp)
        ImageAverageBlurWithInterval(image, (image.aSizeImage >> 21) + 4);
    return sharp;
}

}  // namespace effects
