#include "bands.glsl"

vec3 look() {
    return banded(vec3(84, 45, 66), vec3(202, 72, 146), vec3(217, 87, 161), vec3(232, 154, 196), vec3(240, 191, 220));
}
