uniform float u_scalar;

vec3 look() { return mix(vec3(luminance(picture())), picture(), u_scalar); }
