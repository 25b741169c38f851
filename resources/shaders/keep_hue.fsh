#include "hue.glsl"
uniform float u_regions[14];  // the first and last hue of each class
uniform int u_colorID;

vec3 look() {
    vec3 c = picture();
    int region = u_colorID < GREY_CLASS ? 2 * u_colorID : 0;
    float first = u_regions[region];
    float last = u_regions[region + 1];
    float kept = u_colorID < GREY_CLASS ? nearHue(c, 0.5 * (first + last), 0.5 * (last - first)) : 0.0;
    return mix(vec3(luma(c)), c, kept);
}
