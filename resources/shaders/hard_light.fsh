#include "layer.glsl"

vec3 look() { return overlay(picture(), layer()); }
