uniform float u_radius;
uniform vec2 u_size;
#include "layer.glsl"

// A drawing that fades into its paper towards the corners.
vec3 look() {
    float reach = length((v_texCoordMerge - 0.5) * u_size) / length(0.5 * u_size);
    float fade = clamp((reach - u_radius + 0.35) / 0.5, 0.0, 1.0);
    vec3 paper = layer();
    return mix(paper, screen(paper, vec3(luminance(picture()))), (0.5 + 0.5 * cos(PI * fade)) * 240.0 / 256.0);
}
