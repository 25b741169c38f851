#include "noise.glsl"
uniform int u_levels[256];
uniform int u_phase;
uniform sampler2D u_toning;

vec3 look() {
    float level = CURVE(u_levels, quickGrey(picture())) * (0.875 + 0.25 * grain(u_phase));
    return bytes(u_toning, vec2(level / 256.0, 0.5)).rgb;
}
