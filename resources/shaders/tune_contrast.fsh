uniform float u_scalar;

vec3 look() { return mix(vec3(128.0), picture(), u_scalar); }
