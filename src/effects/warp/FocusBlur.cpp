// The tilt-shift warps: a sharp zone, and a blur that grows with the distance from it.

#include "effects/classic/Tunes.h"
#include "effects/core/Families.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Sums.h"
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

/// One quarter of a square bell, from the centre outwards.
struct Kernel {
    int radius;
    std::vector<int> quarter;
    double total = 0;

    Kernel(int level, int levels, int scalar) : radius(level) {
        const double spread = (1 + 0.04 * scalar) * level / levels + 1;
        for (int j = 0; j <= level; ++j) {
            for (int k = 0; k <= level; ++k) {
                quarter.push_back(toInt(std::exp(-3.0 * (j * j + k * k) / (4 * spread * level * level)) * 4096));
                total += quarter.back() * (j ? 2 : 1) * (k ? 2 : 1);
            }
        }
    }
    int at(int j, int k) const { return quarter[j * (radius + 1) + k]; }
};

/// Blurs runs of one row. The rounded weights do not separate into two passes, but they are symmetric: the four
/// pixels that share one are added before it is applied.
class RowBlur {
public:
    RowBlur(Pixels source, int largestRadius)
        : source_(source), margin_(largestRadius),
          pairs_(largestRadius + 1, ColorSums(source.width + 2 * largestRadius)), sums_(source.width) {}

    void moveTo(int y) {
        y_ = y;
        pairsReady_ = 0;
    }

    void blur(Word* row, int first, int end, const Kernel& kernel) {
        while (pairsReady_ <= kernel.radius)
            addUpPair(pairsReady_++);
        for (int x = first; x < end; ++x)
            sums_.set(x, {});
        for (int j = 0; j <= kernel.radius; ++j) {
            const ColorSums& pair = pairs_[j];
            sums_.addRun(first, end, kernel.at(j, 0), [&pair, centre = margin_](int x) { return pair[x + centre]; });
            for (int k = 1; k <= kernel.radius; ++k) {
                sums_.addRun(first, end, kernel.at(j, k), [&pair, left = margin_ - k, right = margin_ + k](int x) {
                    Pixel four = pair[x + left];
                    four.apply(std::plus{}, pair[x + right]);
                    return four;
                });
            }
        }
        sums_.storeRun(row, first, end, [divide = Divisor(kernel.total)](int sum, int) { return divide(sum); });
    }

private:
    /// The rows `j` above and below, with their ends repeated.
    void addUpPair(int j) {
        ColorSums& pair = pairs_[j];
        const int margin = margin_;
        const int end = margin + source_.width;
        pair.clear();
        for (int y = y_ - j; y <= y_ + j; y += std::max(2 * j, 1))
            pair.addRun(margin, end, 1,
                        [margin, row = &source_.nearest(0, y)](int i) { return unpack(row[i - margin]); });
        for (int i = 0; i < margin; ++i) {
            pair.set(i, pair[margin]);
            pair.set(end + i, pair[end - 1]);
        }
    }

    Pixels source_;
    int margin_;
    int y_ = 0;
    int pairsReady_ = 0;
    std::vector<ColorSums> pairs_;
    ColorSums sums_;
};

/// Blurs each pixel the more the farther distanceAt(x, y) is beyond `sharp`, and fully from `reach` beyond it.
template <class DistanceAt>
int blurByDistance(AME_IMAGE& image, AME_INST& inst, int side, double sharp, double reach, DistanceAt distanceAt) {
    const Pixels copy = keptCopy(inst);
    const int levels = toInt(std::sqrt(side) * 0.1 + 5);
    std::vector<Kernel> kernels;
    for (int level = 1; level <= levels; ++level)
        kernels.emplace_back(level, levels, inst.aScalar);

    forEachBand(reach > 0 ? copy.height : 0, copy.width, [=, &kernels, picture = Pixels(image)](int first, int end) {
        RowBlur rowBlur(copy, levels);
        std::vector<int> levelOf(copy.width);
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < copy.width; ++x)
                levelOf[x] =
                    static_cast<int>(std::clamp<double>(levels * (distanceAt(x, y) - sharp) / reach, 0, levels));
            rowBlur.moveTo(y);
            for (int x = 0; x < copy.width;) {
                const int start = x;
                while (x < copy.width && levelOf[x] == levelOf[start])
                    ++x;
                if (levelOf[start] > 0)
                    rowBlur.blur(picture.row(y), start, x, kernels[levelOf[start] - 1]);
            }
        }
    });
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
