#include "window.glsl"
#include "card.glsl"

vec3 look() {
    readWindow();
    vec4 texel = card();
    return isWindow(texel) ? vec3(pencil()) : mix(centre, texel.rgb, texel.a / 256.0);
}
