uniform int u_red[256], u_green[256], u_blue[256];
#include "layer.glsl"

vec3 look() {
    vec3 c = picture();
    return multiply(CURVES(c, u_red, u_green, u_blue), layer());
}
