#pragma once

#include "platform/av/CameraSettings.h"
#include "platform/device/Hardware.h"

#include <QRectF>
#include <QTransform>

/// Which part of a source a camera sees, and how that lies in its frames.
namespace av::camera {

/// Always landscape, and multiples of 4.
QSize frameSize(Preset preset, QSize source);
QSize stillSize(Preset preset, QSize source);

/// Degrees clockwise by which the upright world appears turned in a frame: 0, 90, 180 or 270.
int turnInFrame(device::Orientation held, CameraPosition position, VideoOrientation orientation);

/// The largest upright rectangle in the middle of a source that fills a frame after that turn.
QRectF widestView(QSize source, QSize frame, int turn);

/// The rectangle of `factor` times the size, about the same centre.
QRectF scaledAboutCentre(const QRectF& rect, double factor);

/// From a view of the source to the pixels of a frame.
QTransform viewToFrame(const QRectF& view, QSize frame, int turn, bool mirrored);

/// Where a point of interest (0 to 1, as for the default connection) lies in a connection's frames.
QPointF pointInFrame(QPointF pointOfInterest, const Connection& connection);

}  // namespace av::camera
