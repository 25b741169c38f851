#include "window.glsl"

vec3 look() {
    readWindow();
    vec3 pressure = floor(sqrt(centre + 1.01)) + 1.0;
    return mix(centre, WHITE, 1.4 * pressure / (windowMax() - centre + 2.0 * pressure));
}
