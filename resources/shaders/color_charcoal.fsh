#include "layer.glsl"

vec3 look() { return screen(clamped(floor(picture() * 1.40659)), layer()); }
