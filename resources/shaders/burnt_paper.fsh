#include "layer.glsl"

vec3 look() { return 1.3 * (layer() + quickGrey(picture()) - 255.0); }
