// The tilt-shift warps: a sharp zone, and a blur that grows with the distance from it.

#include "effects/classic/Tunes.h"
#include "effects/core/Families.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Loops.h"
#include "effects/tiltshift/BellBlur.h"
#include "effects/tiltshift/TiltShift.h"

#include <utility>

using namespace effects;

namespace {

int DoWarpTiltShift(AME_IMAGE& image, AME_INST& inst) {
    const auto* zone = inst.extra<AME_TILTSHIFT_INFO>();
    if (!zone)
        return kAmeRefused;
    const Bytes map = workPlane<std::uint8_t>(inst, kDirtyTable | kDirtySize);
    if (!map)
        return kAmeNoMemory;
    const bool moved = std::exchange(inst.aLastTiltShift, *zone) != *zone;
    const bool resized = inst.takeDirty(kDirtyTable | kDirtySize);
    return DoTiltShift(image, *zone, moved || resized, map, keptCopy(inst));
}

Bell bellOf(int level, int levels, int scalar) {
    constexpr int kPeak = 4096;
    const double spread = (1 + 0.04 * scalar) * level / levels + 1;
    Bell bell(level + 1);
    for (int j = 0; j <= level; ++j) {
        for (int k = 0; k <= level; ++k)
            bell[j].push_back(toInt(std::exp(-3.0 * (j * j + k * k) / (4 * spread * level * level)) * kPeak));
    }
    return bell;
}

/// Blurs each pixel the more the farther distanceAt(x, y) is beyond `sharp`, and fully from `reach` beyond it.
template <class DistanceAt>
int blurByDistance(AME_IMAGE& image, AME_INST& inst, int side, double sharp, double reach, DistanceAt distanceAt) {
    const Bytes levelOf = workPlane<std::uint8_t>(inst, kDirtyTable);
    if (!levelOf)
        return kAmeNoMemory;
    if (reach > 0) {
        const int levels = toInt(std::sqrt(side) * 0.1 + 5);
        forEachElement(levelOf, [=](std::uint8_t& level, int x, int y) {
            level =
                static_cast<std::uint8_t>(std::clamp<double>(levels * (distanceAt(x, y) - sharp) / reach, 0, levels));
        });
        std::vector<Bell> bells;
        for (int level = 1; level <= levels; ++level)
            bells.push_back(bellOf(level, levels, inst.aScalar));
        blurByLevel(keptCopy(inst), levelOf, bells, image);
    }
    DoImageContrast(image, inst);
    return kAmeOk;
}

/// The record of the instance, in pixels.
struct Zone {
    double x;
    double y;
    double halfWidth;

    Zone(const AME_TILTSHIFT_INFO& record, const AME_IMAGE& image)
        : x(percentOf(image.aWidth, record.aFocusPos.aX)), y(percentOf(image.aHeight, record.aFocusPos.aY)),
          halfWidth(percentOf(std::max(image.aWidth, image.aHeight), record.aFocusR) >> 1) {}
};

template <class DistanceAt>
double atFarthestCorner(const AME_IMAGE& image, DistanceAt distanceAt) {
    return std::max({distanceAt(0, 0), distanceAt(image.aWidth, 0), distanceAt(0, image.aHeight),
                     distanceAt(image.aWidth, image.aHeight)});
}

int DoWarpTiltShiftRect(AME_IMAGE& image, AME_INST& inst) {
    const auto* record = inst.extra<AME_TILTSHIFT_INFO>();
    if (!record)
        return kAmeRefused;
    const Zone zone(*record, image);
    const int angle = record->aRollAngle;
    const bool upright = angle == 90;
    const bool slanted = !upright && angle != 0 && angle != 180;
    const double slope = slanted ? std::tan(angle * 3.1415925 / 180) : 0;

    // The distance is taken across an upright band, and straight down for any other.
    const double perColumn = upright ? 1 : slope;
    const double perRow = upright ? 0 : 1;
    const auto distanceAt = [=](int x, int y) {
        return std::floor(std::abs(perColumn * (x - zone.x) - perRow * (y - zone.y)));
    };
    const double sharp = zone.halfWidth * std::floor(std::sqrt(slope * slope + 1));
    const double reach = atFarthestCorner(image, distanceAt) - sharp;
    if (slanted ? reach == 0 : reach < 1)
        return kAmeFailed;
    return blurByDistance(image, inst, std::max(image.aWidth, image.aHeight), sharp, reach, distanceAt);
}

int DoWarpTiltShiftRing(AME_IMAGE& image, AME_INST& inst) {
    const auto* record = inst.extra<AME_TILTSHIFT_INFO>();
    if (!record)
        return kAmeRefused;
    const Zone zone(*record, image);
    const auto distanceAt = [=](int x, int y) -> double { return wholeDistance(x - zone.x, y - zone.y); };
    const double reach = atFarthestCorner(image, distanceAt) - zone.halfWidth;
    if (reach < 1)
        return kAmeFailed;
    const bool fullWidth = inst.aRect.aX == 0 && inst.aRect.aWidth == 100;
    return blurByDistance(image, inst, fullWidth ? image.aWidth : image.aHeight, zone.halfWidth, reach, distanceAt);
}

}  // namespace

void effects::addFocusBlurs(DispatchTables& tables) {
    auto& map = tables.warpFunMap;
    map.add(kTiltShiftId, DoWarpTiltShift);
    map.add(kTiltShiftRectId, DoWarpTiltShiftRect);
    map.add(kTiltShiftRingId, DoWarpTiltShiftRing);
}
