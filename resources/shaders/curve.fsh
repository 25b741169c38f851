uniform int u_curve[256];

vec3 look() {
    vec3 c = picture();
    return CURVES(c, u_curve, u_curve, u_curve);
}
