#pragma once

#include "effects/pixels/Plane.h"

/// Brightens the dark regions of a 16 x 16 grid and darkens the bright ones. What the grid leaves over at the right
/// and the bottom stays as it is. A side below 16 gives kAmeNoMemory, which also stands for "too small".
int HdrAverageLight(effects::Pixels image);
