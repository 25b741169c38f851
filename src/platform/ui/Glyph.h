#pragma once

#include "platform/image/Image.h"

namespace ui {

/// The few small marks that the layer's own views need, so that it asks nothing of the bundle.
enum class Glyph { Disclosure, Checkmark, Remove, Grip, Search, Clear };

/// 24 x 24 points.
image::Image glyphImage(Glyph glyph);

}  // namespace ui
