#include "layer.glsl"

vec3 look() { return layer() + luminance(picture()); }
