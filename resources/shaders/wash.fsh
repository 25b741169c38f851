#include "window.glsl"

vec3 look() {
    readWindow();
    return clamped(2.0 * centre + 10.0 * step(110.0, centre)) * (1.0 - length(greyGradient()) / 255.0);
}
