uniform int u_contrast[256];

vec3 look() { return CURVE(u_contrast, luma(picture())) + vec3(41.0, 35.0, 0.0); }
