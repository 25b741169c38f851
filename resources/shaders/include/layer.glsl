// A bundle picture, stretched over the photo.
uniform int u_flip;
uniform sampler2D u_layer;

vec4 layerWithAlpha() { return bytes(u_layer, frame(u_flip)); }
vec3 layer() { return layerWithAlpha().rgb; }
