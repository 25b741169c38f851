#pragma once

#include "screens/camera/modes/tiltshift/SharpZone.h"

#include <QRectF>

namespace camera {

/// A clear band across the preview, between two shaded regions whose inner edges can be dragged.
class ClassicBand {
public:
    /// In the middle, at its usual width.
    explicit ClassicBand(Qt::Orientation direction);

    bool isVertical() const { return isVertical_; }
    /// Above the band, or to its right.
    QRectF upperRegion() const;
    QRectF lowerRegion() const;

    /// A finger in a region takes that region's edge along.
    void drag(QPointF from, QPointF to);
    SharpZone zone() const;

private:
    /// These go across the band.
    double extent() const;
    QRectF between(double start, double end) const;

    bool isVertical_;
    double start_;
    double end_;
};

}  // namespace camera
