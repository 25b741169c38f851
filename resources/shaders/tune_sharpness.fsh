#include "window.glsl"
uniform float u_scalar;

vec3 look() {
    readWindow();
    return mix(windowMean(), centre, u_scalar);
}
