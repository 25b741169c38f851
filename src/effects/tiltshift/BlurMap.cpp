#include "effects/tiltshift/BlurMap.h"

#include "effects/pixels/Gaussian.h"
#include "effects/pixels/Loops.h"

#include <cmath>

namespace effects {
namespace {

enum Shape { kBand, kCircle, kEllipse };

/// `beyond(x, y)` is the distance past the edge of the sharp zone, in units of which `stretch` make a pixel.
template <class Distance>
void fillRamp(Bytes map, int rampLength, int stretch, Distance beyond) {
    const int largest = blurRadiusFor(rampLength);
    const int length = std::max(1, rampLength * stretch);
    forEachElement(map, [=](std::uint8_t& radius, int x, int y) {
        radius = static_cast<std::uint8_t>(largest * limit_min_max(beyond(x, y), 0, length) / length);
    });
}

float slopeOf(int roll) {
    return std::tan(static_cast<float>(roll) * 3.1415925F / 180);
}

/// How much farther a pixel is from a slanted band along its column than straight across.
float stretchOf(float slope) {
    return std::sqrt(slope * slope + 1);
}

}  // namespace

double sharpShareOfBand(int roll) {
    if (roll <= 0 || roll == 90 || roll >= 180)
        return 1;
    const float stretch = stretchOf(slopeOf(roll));
    return std::trunc(stretch) / stretch;
}

void fillBlurMap(Bytes map, const AME_TILTSHIFT_INFO& zone) {
    const int cx = percentOf(map.width, zone.aFocusPos.aX);
    const int cy = percentOf(map.height, zone.aFocusPos.aY);
    const int half = percentOf(std::max(map.width, map.height), zone.aFocusR) >> 1;
    const int roundRamp = std::min(map.width, map.height) / 4;
    const int bandRamp = std::min(map.width, map.height) / 5;

    if (zone.aIsUseCircle == kCircle) {
        fillRamp(map, roundRamp, 1, [=](int x, int y) {
            const double dx = x - cx;
            const double dy = y - cy;
            return static_cast<int>(std::sqrt(dx * dx + dy * dy)) - half;
        });
    } else if (zone.aIsUseCircle == kEllipse) {
        fillRamp(map, roundRamp, 1, [=, ratio = zone.aYxAxisLenRatio](int x, int y) {
            const auto dx = static_cast<float>(x - cx);
            const auto dy = static_cast<float>(y - cy);
            const float distance = std::sqrt(dy * dy + dx * dx);
            const float squeezed = std::sqrt(dy * dy + ratio * ratio * (dx * dx));
            return toInt(squeezed == 0 ? distance : distance - ratio * static_cast<float>(half) * distance / squeezed);
        });
    } else if (zone.aRollAngle <= 0 || zone.aRollAngle >= 180) {
        fillRamp(map, bandRamp, 1, [=](int, int y) { return std::abs(y - cy) - half; });
    } else if (zone.aRollAngle == 90) {
        fillRamp(map, bandRamp, 1, [=](int x, int) { return std::abs(x - cx) - half; });
    } else {
        const float slope = slopeOf(zone.aRollAngle);
        const float intercept = static_cast<float>(cy) - slope * static_cast<float>(cx);
        const int stretch = toInt(stretchOf(slope));
        fillRamp(map, bandRamp, stretch, [=](int x, int y) {
            return toInt(std::abs(intercept + (slope * static_cast<float>(x) - static_cast<float>(y)))) -
                   stretch * half;
        });
    }
}

}  // namespace effects
