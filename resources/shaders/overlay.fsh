#include "layer.glsl"

vec3 look() { return overlay(layer(), picture()); }
