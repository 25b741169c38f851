#pragma once

#include "render/looks/Look.h"

namespace render {

/// 95 colours as vec3.
Floats ColorCartoon();
/// One texture with the index of the nearest of those colours for each cell of a colour cube. Searching all of them for
/// every pixel is too slow without a graphics card.
Textures createCartoonIndexTexture();
/// 16 colours as vec4.
Floats ColorTCVGA();

}  // namespace render
