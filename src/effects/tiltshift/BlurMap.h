#pragma once

#include "effects/pixels/Plane.h"

namespace effects {

/// Gives each pixel its blur radius: 0 in the sharp zone, rising outside it to a limit that grows with the picture.
void fillBlurMap(Bytes map, const AME_TILTSHIFT_INFO& zone);

/// How much of its stated thickness a band at that roll, in degrees, keeps sharp: as little as half when it is slanted.
double sharpShareOfBand(int roll);

}  // namespace effects
