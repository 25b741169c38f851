uniform float u_scalar;

vec3 look() { return mix(vec3(luma(picture())), picture(), 1.0 + u_scalar); }
