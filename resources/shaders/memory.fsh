uniform int u_blue[256], u_green[256], u_red[256];
#include "layer.glsl"

vec3 look() {
    vec3 c = picture();
    return luminance(multiply(CURVES(c, u_red, u_green, u_blue), layer())) + vec3(31.0, -7.0, -38.0);
}
