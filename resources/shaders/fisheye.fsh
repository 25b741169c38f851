uniform vec2 u_size;
uniform float u_radius;

const vec3 RIM = vec3(39.0);

vec3 look() {
    // The lens stays in place on the screen; the ratio of the two coordinates tells the zoom and the mirroring.
    vec2 fromMiddle = v_texCoordMerge - 0.5;
    vec2 shown = (v_texCoord - 0.5) / (fromMiddle + step(abs(fromMiddle), vec2(1.0e-6)));

    float lens = 0.25 + 0.25 * u_radius;
    vec2 onLens = fromMiddle * u_size / max(u_size.x, u_size.y) / lens;
    vec3 normal = vec3(onLens, sqrt(max(1.0 - dot(onLens, onLens), 0.0)));
    vec3 c = picture(0.5 - refract(vec3(0.0, 0.0, -1.0), normal, 0.75).xy * shown);

    float depth = (1.0 - length(onLens)) * lens;
    return mix(RIM, c, clamp((depth - 0.019375) * 128.0, 0.0, 1.0)) * clamp(depth / 0.00375, 0.0, 1.0);
}
