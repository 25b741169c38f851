#include "jigsaw.glsl"

vec3 look() {
    vec2 p = place() - vec2(240.0, 160.0);
    vec3 above = p.x < 0.0 ? vec3(34, 15, 58) : vec3(63, 24, 14);
    vec3 below = p.x < 0.0 ? vec3(79, 59, 21) : vec3(17, 46, 75);
    return min(abs(p.x), abs(p.y)) < 1.0 ? BLACK : tinted(p.y < 0.0 ? above : below);
}
