#include "gaussian.glsl"

vec3 look() { return blurred(); }
