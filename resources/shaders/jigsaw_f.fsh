#include "jigsaw.glsl"

vec3 look() {
    bool bar = within(239.0, 0.0, 241.0, 138.0) || within(0.0, 136.0, 241.0, 138.0) ||
               within(215.0, 138.0, 217.0, 209.0) || within(152.0, 191.0, 216.0, 193.0) ||
               within(152.0, 191.0, 154.0, END) || within(215.0, 207.0, END, 209.0);
    vec3 tint = within(0.0, 0.0, 240.0, 138.0)                                       ? RED
                : within(153.0, 192.0, 216.0, END) || within(153.0, 208.0, END, END) ? TEAL
                : place().x < 216.0                                                  ? GREEN
                                                                                     : BLUE;
    return (bar ? WHITE : tinted(tint)) * shadow(241.0, 1.0, 0.0, 138.0) * shadow(215.0, -1.0, 138.0, 209.0) *
           shadow(152.0, -1.0, 191.0, END);
}
