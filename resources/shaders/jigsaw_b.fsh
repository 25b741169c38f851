#include "jigsaw.glsl"

vec3 look() {
    vec2 p = place();
    bool bar = within(0.0, 159.0, END, 161.0) || within(319.0, 0.0, 321.0, 160.0) || within(159.0, 160.0, 161.0, END);
    return bar ? BLACK : tinted(p.y < 160.0 ? (p.x < 320.0 ? RED : GREEN) : (p.x < 160.0 ? TEAL : BLUE));
}
