// Lifts the dark tones and leaves the light ones.
vec3 look() {
    vec3 c = picture();
    return mix(c, screen(c, vec3(luminance(c))), 112.0 / 256.0);
}
