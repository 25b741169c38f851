uniform int u_blue[256], u_green[256], u_red[256];
// Apply the curves; overlay, multiply or screen the layer; at a partial strength; that strength in 256ths.
uniform int u_switches[6];
#include "layer.glsl"

vec3 look() {
    vec3 c = picture();
    if (u_switches[0] != 0)
        c = CURVES(c, u_red, u_green, u_blue);
    vec3 over = layer();
    vec3 blended = u_switches[1] != 0   ? overlay(c, over)
                   : u_switches[2] != 0 ? multiply(c, over)
                   : u_switches[3] != 0 ? screen(c, over)
                                        : c;
    return mix(c, blended, u_switches[4] != 0 ? float(u_switches[5]) / 256.0 : 1.0);
}
