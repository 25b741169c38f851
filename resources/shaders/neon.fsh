#include "window.glsl"

vec3 look() {
    readWindow();
    return max(abs(sobelX()) + abs(sobelY()), 50.0);
}
