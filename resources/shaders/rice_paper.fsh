#include "window.glsl"

const vec3 PAPER = vec3(255.0, 215.0, 127.0);

vec3 look() {
    readWindow();
    return multiply(screen(centre, overlay(vec3(pencil()), vec3(quickGrey(w)))), PAPER);
}
