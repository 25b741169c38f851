#pragma once

#include <QSizeF>
#include <QTransform>

namespace image {

/// What must be done to a stored bitmap to show it upright. The mirrored ones exchange left and right, except that
/// LeftMirrored and RightMirrored reflect in the main diagonal and in the other one.
enum class Orientation {
    Up = 0,
    Down = 1,   ///< A half turn.
    Left = 2,   ///< A quarter turn anticlockwise.
    Right = 3,  ///< A quarter turn clockwise.
    UpMirrored = 4,
    DownMirrored = 5,
    LeftMirrored = 6,
    RightMirrored = 7,
};

/// Whether width and height change places.
bool isSideways(Orientation orientation);

/// Maps a stored bitmap of that size onto the upright picture; both have their corner at the origin.
QTransform uprightTransform(Orientation orientation, QSizeF stored);

/// The value 1-8 of the EXIF orientation tag, and back. Any other value reads as Up.
int exifValue(Orientation orientation);
Orientation orientationFromExif(int value);

}  // namespace image
