#pragma once

// Histogram equalisation of the studio luma. All keep alpha and answer an AmeStatus.

#include "effects/pixels/Plane.h"

namespace effects {

/// The range over which a local equalisation spreads a window, upwards from its darkest luma.
enum class LocalRange { OfWindow, Full };

}  // namespace effects

/// Gives each pixel the luma of its rank in the window around it. The pixels that come before it in reading order
/// count as one fixed light grey, which is what makes the look.
int HistEqualLHE(effects::Pixels image, int radius, effects::LocalRange range = effects::LocalRange::OfWindow);

/// Contrast-limited equalisation over up to 8 x 8 tiles. kAmeOutOfRange for a side below 48.
int ClaheYchannel(effects::Pixels image);
/// The same on a plane of greys from `bottom` to `top`. Tile counts outside 2-16 are taken as 8; kAmeOutOfRange when
/// that makes a tile 15 pixels or less.
int ClaheGray(effects::Bytes plane, int tilesAcross, int tilesDown, int top, int bottom);
