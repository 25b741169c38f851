#include "layer.glsl"

// Three panels. Light parts show the paper, dark ones only one of its channels.
vec3 look() {
    float panel = frame(u_flip).x * 3.0;
    vec3 ink = panel < 1.0 ? vec3(0.0, 0.0, 1.0) : panel < 2.0 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0);
    return layer() * max(ink, step(382.0, dot(picture(), vec3(1.0))));
}
