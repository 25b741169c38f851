#include "noise.glsl"
uniform vec2 u_size;

const float GRAINS_ACROSS = 640.0;

// Each grain shows a place up to three grains away.
vec3 look() {
    vec2 grains = u_size * GRAINS_ACROSS / max(u_size.x, u_size.y);
    vec2 cell = floor(v_texCoord * grains);
    return picture(v_texCoord + (vec2(noise(cell, 1), noise(cell, 2)) - 0.5) * 6.0 / grains);
}
