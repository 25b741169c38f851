// Looks with dark corners, a light middle and a coloured light over all.

#include "effects/core/Families.h"
#include "effects/merge/Blends.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"

#include <cmath>

using namespace effects;

namespace {

constexpr int kVignetteRadius = 65;

struct TuneMergeSettings {
    float darkening;
    float lightening;
    std::optional<Word> light;  ///< 0xRRGGBB
    float lightStrength = 0;
    float desaturation = 0;  ///< Without any, the picture goes through the beach curves.
};

/// Distances from the instance's centre. Working one out is quicker than reading it from a stored map.
struct DistanceMap {
    float centreX;
    float centreY;

    float at(int x, int y) const {
        const float dx = static_cast<float>(x) - centreX;
        const float dy = static_cast<float>(y) - centreY;
        return std::sqrt(dx * dx + dy * dy);
    }
    float largest() const { return at(0, 0); }
};

DistanceMap GenerateDistanceMap(const AME_INST& inst) {
    return {static_cast<float>(percentOf(inst.aWidth, clampPercent(inst.aCenter.aX))),
            static_cast<float>(percentOf(inst.aHeight, clampPercent(inst.aCenter.aY)))};
}

/// Darkens outside `fraction` of the largest distance, by `strength` at that distance.
void DoScreenVignetteRoundCircle(Pixels image, DistanceMap distances, float fraction, float strength) {
    const float radius = fraction * distances.largest();
    const float falloff = (1 - fraction) * distances.largest();
    forEachPixel(image, [=](Pixel& p, int x, int y) {
        const float beyond = distances.at(x, y) - radius;
        const float kept = std::max(1 - strength * (beyond > 0 ? beyond : 0) / falloff, 0.0F);
        p.apply([=](int value) { return static_cast<int>(kept * static_cast<float>(value) + 0.5F); });
    });
}

/// Lightens inside it, by `strength` of white at the centre.
void DoLighterVignetteInCircle(Pixels image, DistanceMap distances, float fraction, float strength) {
    const float radius = fraction * distances.largest();
    forEachPixel(image, [=](Pixel& p, int x, int y) {
        const float lift = 255 * strength * std::max(1 - distances.at(x, y) / radius, 0.0F);
        p.apply([=](int value) { return std::min(255, static_cast<int>(static_cast<float>(value) + lift + 0.5F)); });
    });
}

int DoMergeTuneEffect(Pixels image, AME_INST& inst, const TuneMergeSettings& settings) {
    inst.aRadius = kVignetteRadius;
    if (const DistanceMap distances = GenerateDistanceMap(inst); distances.largest() > 0) {
        const float fraction = static_cast<float>(inst.aRadius) / 100;
        DoScreenVignetteRoundCircle(image, distances, fraction, settings.darkening);
        DoLighterVignetteInCircle(image, distances, fraction, settings.lightening);
    }

    if (const int amount = toInt(settings.desaturation * 1024 + 0.5F); amount > 0) {
        forEachPixel(image, [amount](Pixel& p) {
            const int mean = (p.b + p.g + p.r) / 3;
            p.apply([=](int value) { return ((1024 - amount) * value + amount * mean) >> 10; });
        });
    } else {
        FilterImgByMappingTable_BGRA(image, channelCurves("g_TuneMap_BeachCurve"));
    }

    if (settings.light) {
        Pixel light = unpack(*settings.light);
        light.apply([&](int value) { return toInt(settings.lightStrength * static_cast<float>(value) + 0.5F); });
        forEachPixel(image, [light](Pixel& p) { p.apply(screen, light); });
    }
    return kAmeOk;
}

int DoColorTune_Aegean(AME_IMAGE& image, AME_INST& inst) {
    return DoMergeTuneEffect(image, inst,
                             {.darkening = 0.6F, .lightening = 0.1F, .light = 0xFFFF00, .lightStrength = 0.1F});
}

int DoColorTune_Tramwell(AME_IMAGE& image, AME_INST& inst) {
    return DoMergeTuneEffect(image, inst, {.darkening = 0.8F, .lightening = 0.3F, .desaturation = 1});
}

int DoColorTune_Western(AME_IMAGE& image, AME_INST& inst) {
    return DoMergeTuneEffect(
        image, inst,
        {.darkening = 0.6F, .lightening = 0.1F, .light = 0x8D6B03, .lightStrength = 0.47F, .desaturation = 0.5F});
}

int DoMergeBeachVintage(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    DoMergeTuneEffect(image, inst, {.darkening = 0.6F, .lightening = 0.1F, .light = 0xE30CA9, .lightStrength = 0.1F});
    return DoMultiply(image, merge, inst);
}

}  // namespace

void effects::addVignetteTunes(DispatchTables& tables) {
    tables.filterFunMap.add(155, DoColorTune_Aegean);
    tables.filterFunMap.add(156, DoColorTune_Tramwell);
    tables.filterFunMap.add(157, DoColorTune_Western);
    tables.mergeFunMap.add(2222, DoMergeBeachVintage);
}
