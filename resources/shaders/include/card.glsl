// A frame with a white window in it, upright for whoever holds the device.
uniform int u_direction;
uniform int u_flip;
uniform sampler2D u_layer;

vec4 card() { return bytes(u_layer, frame(u_flip, u_direction)); }
bool isWindow(vec4 texel) { return lowest(texel.rgb) > 224.0; }
