vec3 look() {
    float grey = quickGrey(picture());
    return 255.0 * vec3(grey < 160.0, grey >= 80.0, grey < 80.0 || grey >= 160.0);
}
