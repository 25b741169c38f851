#include "noise.glsl"
// A noise phase, the number of scratches, the picture's width, 0, and the position and width of each scratch.
uniform int u_film[16];

bool onScratch(int line, int position, int width) {
    float x = v_texCoordMerge.x * float(u_film[2]) - float(position);
    return line < u_film[1] && x >= 0.0 && x < float(width);
}

// The picture with this frame's specks of dirt and its scratches, of which no look asks for more than two.
vec3 wornPicture() {
    vec2 grid = v_texCoordMerge * vec2(64.0, 48.0);
    float dirt = step(0.996, noise(floor(grid), u_film[0])) * smoothstep(0.0, 0.3, 0.45 - length(fract(grid) - 0.5));
    vec3 c = picture() * (1.0 - 0.6 * dirt);
    bool scratched = onScratch(0, u_film[4], u_film[5]) || onScratch(1, u_film[6], u_film[7]);
    return floor(scratched ? clamped(c * 0.94 + 30.0) : c);
}
