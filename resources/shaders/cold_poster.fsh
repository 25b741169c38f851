#include "bands.glsl"

vec3 look() {
    return banded(vec3(7, 54, 0), vec3(39, 108, 175), vec3(76, 166, 141), vec3(192, 189, 156), vec3(249, 229, 156));
}
