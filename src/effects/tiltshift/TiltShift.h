#pragma once

#include "effects/pixels/Plane.h"

/// The miniature look: a blur that grows with the distance from the sharp zone, then stronger colour everywhere.
///
/// `map` holds each pixel's blur radius and can be kept for as long as the zone and the size stay the same; `rebuild`
/// fills it afresh. It and `scratch` have the size of the picture. kAmeFailed when either is missing.
int DoTiltShift(effects::Pixels image, const AME_TILTSHIFT_INFO& zone, bool rebuild, effects::Bytes map,
                effects::Pixels scratch);
