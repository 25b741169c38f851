#pragma once

#include "vision/face/Geometry.h"

namespace face {

/// Replaces rectangles whose centres are closer than a third of their width by their mean.
void ZQ_PostProcess1(Rects& rects);

/// Removes rectangles that lie inside another, and the smaller of two when most of one is covered.
void ZQ_PostProcess(Rects& rects);

}  // namespace face
