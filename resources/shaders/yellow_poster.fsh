uniform int u_red[256], u_green[256], u_blue[256];

vec3 look() {
    vec3 level = vec3(luminance(picture()));
    return CURVES(level, u_red, u_green, u_blue);
}
