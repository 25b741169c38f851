#pragma once

#include "platform/av/Buffers.h"

/// Metering, and what exposure and focus do to a picture.
namespace av::camera {

/// Above 0 and up to 1, from a grid of samples.
double brightnessOf(const QImage& picture);

/// The gentle correction for metering at a point: above 1 where it is darker than the middle, 1 in the middle.
double gainForPoint(const QImage& picture, QPointF point);

/// What a nominal camera would choose for a scene of that brightness, which it wants brighter by a gain.
Exposure exposureFor(double brightness, double gain);

/// Multiplies the pixels by a gain from 0 to 2.
void applyGain(QImage& picture, double gain);

/// From sharp at 0 to soft at 1.
void defocus(QImage& picture, double amount);

}  // namespace av::camera
