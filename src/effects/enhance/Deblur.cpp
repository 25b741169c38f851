#include "effects/enhance/Deblur.h"

#include "effects/core/Instance.h"
#include "effects/enhance/Blurs.h"
#include "effects/pixels/Loops.h"

using namespace effects;

int CeDeblurByExtrapolation_BGRA(Pixels image, const BlurRecord& record) {
    if (record.makeBlur) {
        copyPixels(image, record.blurred);
        const int radius = limit_min_max(std::max(image.width, image.height) / 160, 6, 15);
        if (const int status = ImageMeanBlurStandard(record.blurred, radius); status != kAmeOk)
            return status;
    }
    // Larger weights give the same clamped result, and would overflow.
    const int weight = limit_min_max(record.weight, -(1 << 17), 1 << 17);
    blendChannels(image, record.blurred, [=](int sharp, int soft) { return clampByte(mix(soft, sharp, weight)); });
    return kAmeOk;
}

int CeDeblurByExtrapolation_BGRA(Pixels image) {
    AME_BUFFER buffer;
    const Pixels blurred = scratchPlane<Word>(buffer, image.width, image.height);
    return blurred ? CeDeblurByExtrapolation_BGRA(image, {.blurred = blurred}) : kAmeNoWorkBuffer;
}
