#include "window.glsl"
#include "card.glsl"
uniform int u_inside[256], u_outside[256];

vec3 look() {
    readWindow();
    vec4 texel = card();
    vec3 sharp = sharpened();
    return isWindow(texel) ? CURVES(sharp, u_inside, u_inside, u_inside)
                           : mix(CURVES(centre, u_outside, u_outside, u_outside), texel.rgb, texel.a / 256.0);
}
