#pragma once

#include "platform/av/Media.h"

#include <QRectF>

namespace av::camera {

/// Where the camera looks in the built-in scene: it drifts as a hand would, and glides after the pan keys.
/// Sideways the scene has no end, because the photograph continues as its own reflection.
class Gaze {
public:
    /// `panned` is the sum of the pan steps so far, which are taken as done with.
    Gaze(bool narrow, QPointF panned) : narrow_(narrow), panned_(panned) {}

    bool isNarrow() const { return narrow_; }

    /// The view at a time, in pixels of the photograph. `widest` is the view that a camera at rest would fill.
    QRectF viewAt(Seconds time, QPointF panned, const QRectF& widest, QSize photograph);

private:
    bool narrow_;
    QPointF panned_;
    QPointF target_;
    QPointF offset_;
    Seconds time_ = 0;
};

}  // namespace av::camera
