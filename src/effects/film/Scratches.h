#pragma once

#include "effects/pixels/Plane.h"

/// Marks the picture like worn film, at random places. A picture with a side of 10 or less has no room for them.
void DoAndNoise(effects::Pixels image, int blotches, int scratches);
