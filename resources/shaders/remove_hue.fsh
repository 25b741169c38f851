#include "hue.glsl"
uniform float u_reaches[7];  // degrees to either side of the colour, for each class
uniform vec3 u_color;
uniform int u_colorID;

vec3 look() {
    vec3 c = picture();
    float reach = u_reaches[u_colorID < GREY_CLASS ? u_colorID : 0];
    return mix(c, vec3(luma(c)), u_colorID < GREY_CLASS ? nearHue(c, hue(u_color), reach) : 0.0);
}
