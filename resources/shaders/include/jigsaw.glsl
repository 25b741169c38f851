// Tinted panels between bars. They are laid out on a 480 x 320 grid, so that a photo looks like its preview.
uniform int u_flip;

const float END = 1000.0;
const vec3 RED = vec3(86.0, 2.0, 2.0);
const vec3 GREEN = vec3(21.0, 59.0, 7.0);
const vec3 BLUE = vec3(16.0, 5.0, 99.0);
const vec3 TEAL = vec3(9.0, 62.0, 103.0);

vec2 place() { return frame(u_flip) * vec2(480.0, 320.0); }
vec3 tinted(vec3 tint) { return picture() - floor(picture() * tint / 128.0) + tint; }

bool within(float left, float top, float right, float bottom) {
    vec2 p = place();
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

// The brightness left by a bar's shadow, which starts at `edge` and reaches five cells to the `side` (-1 or 1).
float shadow(float edge, float side, float top, float bottom) {
    float away = (place().x - edge) * side - 0.5;
    bool reached = away >= -0.5 && away < 4.5 && within(0.0, top, END, bottom);
    return reached ? (102.0 + away * (56.5 - 5.2 * away)) / 256.0 : 1.0;
}
