uniform vec2 u_zoom;
uniform vec2 u_offsets[9];

const float FLUTES = 14.0;
const vec3 GLASS = vec3(0.72, 0.98, 0.82);

// The scene through the fluted side of a green bottle.
vec3 look() {
    vec2 view = toView(v_texCoord, u_zoom);
    float flute = 2.0 * fract(view.x * FLUTES) - 1.0;
    vec2 at = fromView(view + vec2(flute * 0.6 / FLUTES, flute * flute * 0.015), u_zoom);
    vec3 c = BLACK;
    for (int i = 0; i < 9; i += 2)
        c += picture(at + u_offsets[i]) / 5.0;
    float glint = 1.0 - smoothstep(0.0, 0.3, abs(flute + 0.55));
    return screen(c * GLASS * (1.0 - 0.25 * flute * flute * flute * flute), vec3(12.0, 26.0, 18.0) + 40.0 * glint);
}
