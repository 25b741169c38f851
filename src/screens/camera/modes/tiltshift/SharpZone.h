#pragma once

#include <QPointF>

namespace camera {

/// The numbers are those of the settings and of the top bar's chooser.
enum class TiltShiftShape { LyingBand, StandingBand, Circle, Rectangle };

/// The part of the picture that tilt-shift keeps sharp.
struct SharpZone {
    /// In percent of the preview's width and height.
    QPointF position;
    /// In percent of the preview's width: a band's thickness, a circle's diameter.
    double size = 0;
    /// Of a band, in degrees clockwise, from 0 to below 180.
    double angle = 0;
    /// Where the camera should focus, from 0 to 1.
    QPointF focus;
};

}  // namespace camera
