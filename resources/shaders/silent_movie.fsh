#include "film.glsl"

vec3 look() { return vec3(quickGrey(wornPicture()) * (0.75 + 0.125 * grain(u_film[0]))); }
