#include "layer.glsl"

vec3 look() { return picture() + layer() - 255.0; }
