#include "window.glsl"

float lifted(float grey) { return floor(20.5 + grey * 235.0 / 255.0); }

vec3 look() {
    readWindow();
    float line = clamp((dodge(lifted(quickGrey(centre)), lifted(greyMax())) - 57.0) / 188.0, 0.0, 1.0);
    return WHITE * line * sqrt(line);
}
