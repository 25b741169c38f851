uniform float u_scalar;

vec3 look() { return picture() * u_scalar; }
