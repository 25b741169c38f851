#include "screens/camera/modes/tiltshift/ClassicBand.h"

#include "screens/camera/modes/Placement.h"

#include <numeric>

namespace camera {
namespace {

struct RegionDepths {
    double usual;
    double least;
};

constexpr RegionDepths depthsFor(bool vertical) {
    return vertical ? RegionDepths{360, 160} : RegionDepths{264, 120};
}

constexpr double kNarrowestBand = 240;

}  // namespace

ClassicBand::ClassicBand(Qt::Orientation direction)
    : isVertical_(direction == Qt::Vertical), start_(depthsFor(isVertical_).usual), end_(extent() - start_) {}

double ClassicBand::extent() const {
    return isVertical_ ? kPreviewArea.width() : kPreviewArea.height();
}

QRectF ClassicBand::between(double start, double end) const {
    return isVertical_ ? QRectF(start, 0, end - start, kPreviewArea.height())
                       : QRectF(0, start, kPreviewArea.width(), end - start);
}

QRectF ClassicBand::upperRegion() const {
    return isVertical_ ? between(end_, extent()) : between(0, start_);
}

QRectF ClassicBand::lowerRegion() const {
    return isVertical_ ? between(0, start_) : between(end_, extent());
}

void ClassicBand::drag(QPointF from, QPointF to) {
    const double before = isVertical_ ? from.x() : from.y();
    const double after = isVertical_ ? to.x() : to.y();
    const double least = depthsFor(isVertical_).least;
    // Either end of the move counts, or a quick mouse would outrun the edge that it is dragging.
    if (std::min(before, after) < start_)
        start_ = std::min(std::max(start_ + after - before, least), end_ - kNarrowestBand);
    else if (std::max(before, after) >= end_)
        end_ = std::max(std::min(end_ + after - before, extent() - least), start_ + kNarrowestBand);
}

SharpZone ClassicBand::zone() const {
    const double middle = std::midpoint(start_, end_) / extent();
    const QPointF focus = isVertical_ ? QPointF(middle, 0.5) : QPointF(0.5, middle);
    return {focus * 100, (end_ - start_) * 100 / kPreviewArea.width(), isVertical_ ? 90.0 : 0.0, focus};
}

}  // namespace camera
