#pragma once

// Three ways to take haze out of a picture. Each leaves alone a picture in which it finds none.

#include "effects/pixels/Plane.h"

/// Stretches the tones from the grey at which the shadows gather.
int CeDefogging(effects::Pixels image);
/// Takes from each pixel the haze that its own darkest channel betrays.
int CeDefogging2(effects::Pixels image);
/// Spreads the tones evenly away from the colour of the haze.
int CeDefogging3(effects::Pixels image);
