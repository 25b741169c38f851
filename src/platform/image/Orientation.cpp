#include "platform/image/Orientation.h"

#include <algorithm>
#include <array>

namespace image {
namespace {

using enum Orientation;
constexpr std::array kInExifOrder{Up, UpMirrored, Down, DownMirrored, LeftMirrored, Right, RightMirrored, Left};

}  // namespace

bool isSideways(Orientation orientation) {
    return orientation == Left || orientation == Right || orientation == LeftMirrored || orientation == RightMirrored;
}

QTransform uprightTransform(Orientation orientation, QSizeF stored) {
    const double w = stored.width();
    const double h = stored.height();
    switch (orientation) {
    case Up: break;
    case Down: return {-1, 0, 0, -1, w, h};
    case Left: return {0, -1, 1, 0, 0, w};
    case Right: return {0, 1, -1, 0, h, 0};
    case UpMirrored: return {-1, 0, 0, 1, w, 0};
    case DownMirrored: return {1, 0, 0, -1, 0, h};
    case LeftMirrored: return {0, 1, 1, 0, 0, 0};
    case RightMirrored: return {0, -1, -1, 0, h, w};
    }
    return {};
}

int exifValue(Orientation orientation) {
    return int(std::ranges::find(kInExifOrder, orientation) - kInExifOrder.begin()) + 1;
}

Orientation orientationFromExif(int value) {
    return value >= 1 && value <= std::ssize(kInExifOrder) ? kInExifOrder[value - 1] : Up;
}

}  // namespace image
