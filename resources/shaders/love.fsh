uniform int u_flip;
uniform int u_direction;
uniform sampler2D u_layer;

vec3 look() { return overlay(picture(), bytes(u_layer, frame(u_flip, u_direction)).rgb); }
