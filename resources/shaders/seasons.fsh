uniform int u_blue[256], u_green[256], u_red[256];
uniform int u_flip;
uniform sampler2D u_springCurves;  // blue, green and red in r, g and b

const float GAP = 1.0 / 60.0;

vec3 spring(vec3 c) {
    vec3 at = (c + 0.5) / 256.0;
    return vec3(bytes(u_springCurves, at.rr).b, bytes(u_springCurves, at.gg).g, bytes(u_springCurves, at.bb).r);
}

vec3 look() {
    vec3 c = picture();
    float stripe = frame(u_flip).x * 4.0;
    if (stripe >= 3.0)
        return c + vec3(-90.0, 45.0, 90.0);
    if (fract(stripe) >= 1.0 - GAP)
        return BLACK;
    return stripe < 1.0 ? spring(c) : stripe < 2.0 ? CURVES(c, u_red, u_green, u_blue) : c + vec3(45.0, -22.0, -45.0);
}
