#include "window.glsl"

vec3 look() {
    readWindow();
    float brightest = greyMax();
    vec3 wax = min(floor(overlay(centre, centre)) * 256.0 / max(brightest, 1.0), 255.0);
    return wax + dodge(quickGrey(centre), brightest) - 255.0;
}
