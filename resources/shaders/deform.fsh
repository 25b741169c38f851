uniform vec2 u_size;
uniform vec2 u_zoom;
uniform vec2 u_center;
#include "displacement.glsl"

vec3 look() {
    vec2 offset = toView(v_texCoord, u_zoom) - u_center;
    // With the centre moved, part of the picture lies beyond the map; it moves as the map's edge does.
    vec2 onMap = clamp(offset, -0.5, 0.5);
    return picture(fromView(u_center + displaced(onMap) + offset - onMap, u_zoom));
}
