#pragma once

// Finds the commonest class of hue in the square that reaches `half` pixels from (x, y), and the first pixel of that
// class. The square may lie partly or wholly outside the picture.

#include "effects/AmEffect.h"

/// On a raw BGRA frame. The colour is black when no pixel matches.
void getColorSelectedFromSource(tag_ACOLOR& out, const std::uint8_t* pixels, int half, int rowBytes, int width,
                                int height, int x, int y);

/// Sets only the class when no pixel matches.
void GetColorSelected(tag_ACOLOR& out, const AME_IMAGE& image, int x, int y, int half);

inline void PCGetColorSelected(tag_ACOLOR& out, const AME_IMAGE& image, int x, int y) {
    GetColorSelected(out, image, x, y, 9);
}
