#include "layer.glsl"

vec3 look() { return min(picture(), layer()); }
