#pragma once

#include "common/DeviceInfo.h"
#include "platform/device/Hardware.h"

#include <QRectF>

namespace camera {

/// The live picture in the coordinates of a mode's view. It goes on under the main board, where the view ends.
inline constexpr QRectF kPreviewArea{0, 0, common::screenW(), common::screenH()};

/// The part of the camera's frame that the preview shows, from 0 to 1: the zoom crops it, and so does a camera of
/// another shape than the screen.
QRectF visiblePartOfFrame(double zoom);

/// The point that lies those shares of the width and the height into an area.
constexpr QPointF pointWithin(const QRectF& area, QPointF shares) {
    return area.topLeft() + QPointF(shares.x() * area.width(), shares.y() * area.height());
}

/// How far from the lowest edge a mode shows its gauge, above the tip.
inline constexpr double kGaugeRise = 220;

/// The point over the middle of the edge that is lowest as the device is held.
constexpr QPointF aboveLowestEdge(const QRectF& area, device::Orientation held, double rise = kGaugeRise) {
    switch (held) {
    case device::Orientation::Portrait: return {area.right() - rise, area.center().y()};
    case device::Orientation::PortraitUpsideDown: return {area.left() + rise, area.center().y()};
    case device::Orientation::LandscapeRight: return {area.center().x(), area.top() + rise};
    default: return {area.center().x(), area.bottom() - rise};
    }
}

}  // namespace camera
