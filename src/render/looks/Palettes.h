#pragma once

#include "render/looks/Uniforms.h"

namespace render {

/// 95 colours as vec3.
Floats ColorCartoon();
/// 16 colours as vec4.
Floats ColorTCVGA();

}  // namespace render
