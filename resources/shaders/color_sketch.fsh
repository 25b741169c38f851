#include "window.glsl"

vec3 look() {
    readWindow();
    return floor(centre * 256.0 / (windowMax() + 8.0));
}
