#pragma once

#include "vision/face/FaceEngine.h"

#include <ostream>

inline void PrintTo(const ZQRect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at " << rect.x << ',' << rect.y;
}
