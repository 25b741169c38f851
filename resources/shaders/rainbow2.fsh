#include "hue.glsl"
uniform vec2 u_zoom;

vec3 look() { return withHue(90.0 - 60.0 * toView(v_texCoord, u_zoom).y, 0.0, highest(picture())); }
