uniform int u_red[256], u_green[256], u_blue[256];

// Shifts the channels by `percent` of `amount`, but by no more than that share of the room they have.
vec3 shift(vec3 c, float amount, vec3 percent) {
    vec3 room = mix(c, 255.0 - c, step(0.0, percent));
    return sign(percent) * floor(max(amount, 0.0) * min(abs(percent) / 100.0, room / 256.0));
}

vec3 look() {
    vec3 c = picture();
    vec3 reds = shift(c, c.r - max(c.g, c.b), vec3(38.0, -10.0, 20.0));
    vec3 yellows = shift(c, min(c.r, c.g) - c.b, vec3(28.0, -5.0, -25.0));
    vec3 blacks = shift(c, 255.0 - 2.0 * highest(c), vec3(6.0, -7.0, 9.0));
    vec3 whites = shift(c, 2.0 * lowest(c) - 255.0, vec3(-2.0, 3.0, 3.0));
    c = clamped(c + reds + yellows + blacks + whites);
    return CURVES(c, u_red, u_green, u_blue);
}
