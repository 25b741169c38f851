uniform vec2 u_size;
uniform vec2 u_zoom;
uniform vec2 u_center;
uniform float u_radius;
#include "displacement.glsl"

const float RADIUS_OF_MAP = 0.5;

vec3 look() {
    float scale = max(u_radius, 0.02) / RADIUS_OF_MAP;
    vec2 offset = (toView(v_texCoord, u_zoom) - u_center) / scale;
    // Outside the circle a whole ray has one source, so a point beyond the map can slide back along its ray.
    offset /= max(1.0, 2.0 * max(abs(offset.x), abs(offset.y)));
    return picture(fromView(u_center + displaced(offset) * scale, u_zoom));
}
