#include "gaussian.glsl"
uniform int u_blue[256], u_green[256], u_red[256];
#include "layer.glsl"

vec3 look() {
    vec3 glow = clamped(screen(blurred(), picture()) + 0.5);
    vec3 c = CURVES(glow, u_red, u_green, u_blue);
    return mix(multiply(c, layer()), c, 90.0 / 256.0);
}
