#include "layer.glsl"

vec3 look() { return screen(picture(), layer()); }
