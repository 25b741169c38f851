#include "jigsaw.glsl"

vec3 look() {
    vec2 p = place();
    bool bar = within(224.0, 0.0, 227.0, 179.0) || within(355.0, 108.0, END, 111.0) ||
               within(355.0, 108.0, 358.0, END) || within(224.0, 153.0, 355.0, 156.0) ||
               within(0.0, 176.0, 227.0, 179.0);
    vec3 tint = within(355.0, 108.0, END, END)                   ? TEAL
                : p.y >= 176.0 || within(225.0, 153.0, END, END) ? RED
                : p.x >= 225.0                                   ? BLUE
                                                                 : GREEN;
    return (bar ? WHITE : tinted(tint)) * shadow(227.0, 1.0, 0.0, 179.0) * shadow(355.0, -1.0, 108.0, END);
}
