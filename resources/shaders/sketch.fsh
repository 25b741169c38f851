#include "window.glsl"

vec3 look() {
    readWindow();
    vec2 gradient = greyGradient();
    return WHITE - (50.0 + min(gradient.x + gradient.y, 255.0)) / 2.0;
}
