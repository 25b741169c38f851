uniform float u_radius;
uniform vec2 u_size;
uniform vec2 u_center;
#include "layer.glsl"

const float RADIUS_OF_MASK = 0.6;

vec3 look() {
    vec2 offset = (frame(u_flip) - u_center) * RADIUS_OF_MASK / max(u_radius, 0.01);
    float kept = max(abs(offset.x), abs(offset.y)) < 0.5 ? texture2D(u_layer, 0.5 + offset * vec2(1.0, -1.0)).b : 0.0;
    return mix(vec3(luma(picture())), picture(), kept);
}
