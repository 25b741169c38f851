#pragma once

#include "effects/AmEffect.h"

struct HueRange {
    int low;
    int high;
};

// By class of hue, in degrees: what is kept, and how far to either side of a colour is removed. The shaders share them.
inline constexpr HueRange g_KeepColor_Region[] = {{-26, 22},  {36, 46},   {50, 74},  {78, 154},
                                                  {160, 198}, {204, 264}, {270, 330}};
inline constexpr int g_remove_region_len_half[] = {22, 3, 12, 31, 10, 20, 20};

/// Turns grey all that is not of the colour's class of hue.
int PCKeepColor(AME_IMAGE& image, tag_ACOLOR color);
/// Turns grey the hues near the colour's own. A grey removes nothing.
int PCRemoveColor(AME_IMAGE& image, tag_ACOLOR color);
/// Keeps colour by the blue of `mask`, laid upside down with its middle on (cx, cy). The rest turns grey.
int PCFocusColor(AME_IMAGE& image, const AME_IMAGE& mask, int cx, int cy);
