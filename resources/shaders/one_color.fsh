#include "tone.glsl"

vec3 look() { return toned(picture(), vec3(0.0, 128.0, 128.0)); }
