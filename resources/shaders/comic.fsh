#include "window.glsl"
uniform int u_curve[256];

vec3 look() {
    readWindow();
    vec3 c = sharpened();
    return CURVES(c, u_curve, u_curve, u_curve);
}
