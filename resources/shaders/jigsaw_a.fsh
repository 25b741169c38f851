#include "jigsaw.glsl"

vec3 look() {
    bool bar = within(358.0, 0.0, 361.0, 241.0) || within(118.0, 78.0, 241.0, 81.0) ||
               within(118.0, 78.0, 121.0, END) || within(238.0, 78.0, 241.0, 241.0) ||
               within(238.0, 238.0, 361.0, 241.0);
    bool blue = within(360.0, 0.0, END, END) || within(120.0, 80.0, 240.0, END) || within(120.0, 240.0, END, END);
    return bar ? WHITE : tinted(blue ? BLUE : RED);
}
