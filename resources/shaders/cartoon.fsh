uniform vec3 u_palette[95];

vec3 look() {
    vec3 c = picture() / 255.0;
    // The distance and the index travel in one number, so that the loop needs no choice.
    float best = 1.0e9;
    for (int i = 0; i < 95; ++i) {
        vec3 away = u_palette[i] - c;
        best = min(best, floor(dot(away, away) * 16384.0) * 128.0 + float(i));
    }
    return u_palette[int(mod(best, 128.0))] * 255.0;
}
