// Degrees; 0 for a grey.
float hue(vec3 c) {
    float top = highest(c);
    float sector = c.r == top ? c.g - c.b : c.g == top ? c.b - c.r : c.r - c.g;
    float start = c.r == top ? 0.0 : c.g == top ? 120.0 : 240.0;
    return floor(start + 60.0 * sector / max(top - lowest(c), 1.0));
}

// The colour of that hue whose strongest channel is `top` and whose weakest is `bottom`.
vec3 withHue(float degrees, float bottom, float top) {
    vec3 ramp = clamp(abs(mod(degrees / 60.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return mix(vec3(bottom), vec3(top), ramp);
}

// 1 within `reach` degrees of the hue `middle`, fading to 0 over the next 20.
float nearHue(vec3 c, float middle, float reach) {
    float beyond = abs(mod(hue(c) - middle + 180.0, 360.0) - 180.0) - reach;
    return beyond <= 0.0 ? 1.0 : 0.5 + 0.5 * cos(PI * min(beyond + 1.0, 20.0) / 20.0);
}

const int GREY_CLASS = 7;
