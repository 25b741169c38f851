uniform float u_radius;
uniform vec2 u_size;

vec3 look() {
    float reach = length((v_texCoordMerge - 0.5) * u_size) / length(0.5 * u_size);
    return picture() * (0.5 + 0.5 * cos(PI * clamp((reach - u_radius + 0.2) / 0.7, 0.0, 1.0)));
}
