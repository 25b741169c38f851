#pragma once

// Blurs whose window shrinks at the edge of the picture. All keep alpha, do nothing at radius 0, and answer
// kAmeOutOfRange for a negative radius and kAmeNoWorkBuffer without memory.

#include "effects/pixels/Plane.h"

/// A box blur along the rows, which spares the last column, and then down the columns.
int ImageMeanBlurStandard(effects::Pixels image, int radius);
/// The same in place, so that each mean takes in the means before it: a smear to the right and down.
int ImageMeanBlurAdd(effects::Pixels image, int radius);
/// The box blur at even columns and rows, with the odd ones halfway between their neighbours.
int ImageAverageBlurWithInterval(effects::Pixels image, int radius);

/// Sigma is a third of the radius.
int GaussBlurBGRA(effects::Pixels image, int radius);
/// What the Gaussian blur takes away, around mid-grey.
int HighPassByGauss(effects::Pixels image, int radius);
