// The filters that a slider drives: contrast, brightness, sharpness, saturation, a spot of light and a vignette.

#include "effects/classic/Tunes.h"

#include "effects/core/Families.h"
#include "effects/enhance/Deblur.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"

#include <bit>
#include <cmath>

using namespace effects;

namespace {

int DoFilterContrast(AME_IMAGE& image, AME_INST& inst) {
    DoImageContrast(image, inst);
    return kAmeOk;
}

int DoFilterTuneImgLuminance(AME_IMAGE& image, AME_INST& inst) {
    TuneImgLumiByExtrapolation_BGRA(image, image, tuneFactor(inst));
    return kAmeOk;
}

/// The blur is kept until the size changes, since a slider runs one instance on one picture again and again.
int DoFilterTuneImgSharpness(AME_IMAGE& image, AME_INST& inst) {
    const Pixels blurred = workPlane<Word>(inst, kDirtySize);
    if (!blurred)
        return kAmeNoMemory;
    const int status = CeDeblurByExtrapolation_BGRA(image, {blurred, inst.takeDirty(kDirtySize), tuneFactor(inst)});
    if (status != kAmeOk)
        inst.aDirtyFlags |= kDirtySize;
    return status;
}

int DoFilterTuneImgSaturation(AME_IMAGE& image, AME_INST& inst) {
    TuneImgSaturationByExtrapolation_BGRA(image, image, tuneFactor(inst));
    return kAmeOk;
}

int DoFilterTuneImgContrast(AME_IMAGE& image, AME_INST& inst) {
    TuneImgContrastByExtrapolation_BGRA(image, image, tuneFactor(inst));
    return kAmeOk;
}

int DoFilterSunShine(AME_IMAGE& image, AME_INST& inst) {
    const int side = std::min(image.aWidth, image.aHeight);
    const int radius = clampPercent(inst.aRadius) * side / 200;
    const std::int64_t strength = (256 - radius * 256 / side) * clampPercent(inst.aScalar) / 100;
    const int shift = std::max<int>(1, std::bit_width(static_cast<unsigned>(radius * radius)));
    forEachPixelInDisc(
        image, percentOf(image.aWidth, clampPercent(inst.aCenter.aX)),
        percentOf(image.aHeight, clampPercent(inst.aCenter.aY)), radius, [=](Pixel& p, std::int64_t squaredDistance) {
            const auto light = static_cast<int>((strength * (radius * radius - squaredDistance)) >> shift);
            p.apply([light](int value) { return std::min(value + light, 255); });
        });
    return kAmeOk;
}

int DoFilterVignetteWithRadius(AME_IMAGE& image, AME_INST& inst) {
    const double opening = std::max(inst.aScalar, 0) / 100.0;
    const int reach = std::max(image.aWidth, image.aHeight) >> 1;
    const double outer = std::floor((opening * 0.1 + (opening + 0.1)) * reach);
    const double inner = std::floor(reach * std::max(opening - 0.3, 0.0));
    const auto ring = static_cast<float>(std::max(outer - inner, 1.0));
    forEachPixel(image, [=, cx = image.aWidth >> 1, cy = image.aHeight >> 1](Pixel& p, int x, int y) {
        const double dx = x - cx;
        const double dy = y - cy;
        const double squared = dx * dx + dy * dy;
        const float fading = (static_cast<float>(outer) - std::sqrt(static_cast<float>(squared))) / ring;
        const float light = squared <= inner * inner ? 1.0F : std::max(fading, 0.0F);
        p.apply([light](int value) { return static_cast<int>(static_cast<float>(value) * light); });
        p.a = squared > outer * outer ? 255 : p.a;
    });
    return kAmeOk;
}

}  // namespace

void DoImageContrast(AME_IMAGE& image, const AME_INST& inst) {
    // Both fall just short of the true value, so the curve never reaches 256.
    constexpr double kPi = 3.1415925F;
    constexpr double kHalfPi = 1.5707963F;
    const double steepness = (clampPercent(inst.aScalar) * 0.005 + 1) * kPi;
    FilterImgByMappingTable_BGRA(
        image, makeCurve([=](int v) {
            return toInt(std::sin(std::clamp(steepness * (v - 128) / 256, -kHalfPi, kHalfPi)) * 128 + 128);
        }));
}

int effects::tuneFactor(const AME_INST& inst) {
    return toInt(static_cast<float>(inst.aScalar) / 50 * 256);
}

void effects::addTunes(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(24, DoFilterSunShine);
    map.add(64, DoFilterContrast);
    map.add(126, DoFilterTuneImgLuminance);
    map.add(127, DoFilterTuneImgSharpness);
    map.add(128, DoFilterTuneImgSaturation);
    map.add(129, DoFilterTuneImgContrast);
    map.add(133, DoFilterVignetteWithRadius);
}
