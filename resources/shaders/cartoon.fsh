uniform vec3 u_palette[95];
// The index of the nearest palette colour for each cell of a 32 x 32 x 32 colour cube: red across, blue and green down.
uniform sampler2D u_nearest;

vec3 look() {
    vec3 cell = floor(picture() / 8.0);
    vec2 texel = vec2(cell.r, 32.0 * cell.b + cell.g);
    return u_palette[int(bytes(u_nearest, (texel + 0.5) / vec2(32.0, 1024.0)).a)] * 255.0;
}
