#pragma once

#include "effects/AmEffect.h"

/// Turns grey all that is not of the colour's class of hue.
int PCKeepColor(AME_IMAGE& image, tag_ACOLOR color);
/// Turns grey the hues near the colour's own. A grey removes nothing.
int PCRemoveColor(AME_IMAGE& image, tag_ACOLOR color);
/// Keeps colour by the blue of `mask`, laid upside down with its middle on (cx, cy). The rest turns grey.
int PCFocusColor(AME_IMAGE& image, const AME_IMAGE& mask, int cx, int cy);
