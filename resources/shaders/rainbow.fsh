#include "hue.glsl"
uniform vec2 u_zoom;

vec3 look() {
    vec3 c = picture();
    return withHue(360.0 * toView(v_texCoord, u_zoom).y, lowest(c), highest(c));
}
