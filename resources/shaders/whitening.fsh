uniform int u_curve[256];

// A selective colour correction: takes ink out of the reds, the yellows and the neutrals.
vec3 look() {
    vec3 c = picture();
    c = CURVES(c, u_curve, u_curve, u_curve);
    float top = highest(c);
    float bottom = lowest(c);
    float middle = c.r + c.g + c.b - top - bottom;
    float neutral = 254.0 - abs(top - 128.0) - abs(bottom - 128.0);

    vec3 primary = c.r == top ? vec3(1.0, 0.64, 0.64) : c.g == top ? vec3(1.0, 1.0, -1.0) : BLACK;
    vec3 secondary = c.b == bottom ? vec3(1.0, 1.0, 0.36) : c.r == bottom ? vec3(1.0) : vec3(0.0, 1.0, 0.0);
    vec3 removed = primary * (top - middle) + secondary * (middle - bottom) + vec3(0.0, 0.25, 0.25) * neutral;
    return c + floor((255.0 - c) * removed / 256.0);
}
