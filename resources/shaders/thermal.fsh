vec3 look() {
    float heat = quickGrey(picture());
    return heat < 128.0 ? vec3(0.0, heat, heat) : vec3(heat, 255.0 - heat, 0.0);
}
