#pragma once

// What the enhancement, black-and-white and HDR looks have in common. A look takes a picture alone and answers an
// AmeStatus. What it measures on the way stays in planes of its own, so alpha is always kept.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"

namespace effects {

/// The filter that runs a look.
template <int (*look)(Pixels)>
int filterOf(AME_IMAGE& image, AME_INST&) {
    return look(image);
}

/// Runs step(image), and then replaces each channel by blend(what the step made, what it was before).
template <class Step, class Blend>
int blendWithOriginal(Pixels image, Step step, Blend blend) {
    AME_BUFFER buffer;
    const Pixels original = scratchPlane<Word>(buffer, image.width, image.height);
    if (!original)
        return kAmeNoWorkBuffer;
    copyPixels(image, original);
    if (const int status = step(image); status != kAmeOk)
        return status;
    blendChannels(image, original, blend);
    return kAmeOk;
}

}  // namespace effects
