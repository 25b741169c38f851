uniform int u_blue[256], u_green[256], u_red[256];

vec3 look() {
    vec3 c = picture();
    return CURVES(c, u_red, u_green, u_blue);
}
