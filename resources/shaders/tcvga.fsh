uniform vec4 u_palette[16];

vec3 look() {
    vec3 c = floor(picture() / 8.0) * 8.0 / 255.0;
    vec4 best = vec4(BLACK, 4.0);  // a colour and its squared distance
    for (int i = 0; i < 16; ++i) {
        vec3 away = u_palette[i].rgb - c;
        vec4 candidate = vec4(u_palette[i].rgb, dot(away, away));
        best = candidate.a < best.a ? candidate : best;
    }
    return best.rgb * 255.0;
}
