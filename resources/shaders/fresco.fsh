#include "window.glsl"
#include "layer.glsl"

float softLight(float base, float light) {
    float lightened = base + (light - 128.0) * (16.0 * floor(sqrt(base + 0.01)) - base) / 128.0;
    return floor(light < 128.0 ? base * (1.0 + (light - 128.0) * (255.0 - base) / 32768.0) : lightened);
}

vec3 look() {
    readWindow();
    return vec3(dodge(softLight(quickGrey(centre), layer().b), greyMax()));
}
