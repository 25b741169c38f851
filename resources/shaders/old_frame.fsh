uniform vec2 u_offsets[9];  // two pixels apart
#include "layer.glsl"

// The CPU effect blurs with a Gaussian of sigma 10 that ends after 12 pixels. Along each axis, a filtered tap stands
// for either half of each of its sides.
const float NEAR = 2.5;
const float FAR = 9.5;
const float FAR_SHARE = 0.42;

vec3 tap(float x, float y) { return texture2D(u_texture, v_texCoord + vec2(x, y) * u_offsets[8] / 2.0).rgb; }
vec3 row(float y) { return mix(tap(-NEAR, y) + tap(NEAR, y), tap(-FAR, y) + tap(FAR, y), FAR_SHARE) / 2.0; }
vec3 haze() { return mix(row(-NEAR) + row(NEAR), row(-FAR) + row(FAR), FAR_SHARE) / 2.0 * 255.0; }

vec3 look() {
    float stretched = floor(255.0 * clamp((luminance(picture()) - 50.0) / 150.0, 0.0, 1.0));
    vec4 border = layerWithAlpha();
    return mix(floor((haze() + stretched) / 2.0), border.rgb, border.a / 255.0);
}
