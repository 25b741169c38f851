uniform float u_radius;
uniform vec2 u_size;

vec3 look() {
    float reach = length((v_texCoordMerge - 0.5) * u_size) / (0.5 * max(u_size.x, u_size.y));
    float outer = 1.1 * u_radius + 0.1;
    float inner = max(u_radius - 0.3, 0.0);
    return picture() * clamp((outer - reach) / (outer - inner), 0.0, 1.0);
}
