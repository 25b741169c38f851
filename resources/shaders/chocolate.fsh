#include "tone.glsl"

vec3 look() { return toned(picture(), vec3(92.0, 51.0, 23.0)); }
