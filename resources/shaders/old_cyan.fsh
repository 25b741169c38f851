uniform int u_contrast[256];

vec3 look() { return CURVE(u_contrast, luma(picture())) + vec3(0.0, 10.0, 8.0); }
