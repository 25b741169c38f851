#include "jigsaw.glsl"

vec3 look() {
    if (within(83.0, 83.0, 417.0, 240.0))
        return tinted(RED);
    if (within(80.0, 80.0, 420.0, 243.0) || within(319.0, 0.0, 322.0, 280.0) || within(0.0, 160.0, 83.0, 163.0) ||
        within(319.0, 277.0, END, 280.0))
        return WHITE;
    vec3 tint = within(319.0, 0.0, END, 280.0) ? BLUE : place().y < 160.0 ? GREEN : TEAL;
    return tinted(tint) * shadow(319.0, -1.0, 0.0, 280.0) * shadow(80.0, -1.0, 80.0, 243.0);
}
