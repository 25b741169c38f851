#pragma once

#include <QSizeF>

/// Which photos the editor and the collage maker accept.
namespace library {

enum class PickVerdict { Accepted = 0, TooBig = 1, TooSmall = 2 };

/// Refuses an area above the device's photo limit.
PickVerdict verdictForCollage(QSizeF pixels);
/// Also refuses a side under 50 pixels.
PickVerdict verdictForEditing(QSizeF pixels);

}  // namespace library
