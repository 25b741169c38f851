vec3 look() {
    float angle = clamp(1.06 * PI * (luma(picture()) - 128.0) / 256.0, -0.5 * PI, 0.5 * PI);
    return vec3(floor(128.0 + 128.0 * sin(angle)));
}
