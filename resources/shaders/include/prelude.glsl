// Stands before every shader. A shader defines look(); colours are r, g, b in 0..255, as in the CPU effects.
precision highp float;
precision highp int;

uniform sampler2D u_texture;
varying vec2 v_texCoord;       // in the picture: follows zoom and mirroring
varying vec2 v_texCoordMerge;  // across the sprite

const float PI = 3.14159265;
const vec3 BLACK = vec3(0.0);
const vec3 WHITE = vec3(255.0);

vec4 bytes(sampler2D source, vec2 at) { return floor(texture2D(source, at) * 255.0 + 0.5); }
vec3 picture(vec2 at) { return bytes(u_texture, at).rgb; }
vec3 picture() { return picture(v_texCoord); }

// The place in the finished photo, from its top left. A photo is drawn turned over, as the flip flag tells.
vec2 frame(int flip) {
    vec2 flipped = vec2(mod(float(flip), 2.0), step(2.0, float(flip)));
    return mix(v_texCoordMerge, 1.0 - v_texCoordMerge, flipped);
}

// The same for someone who holds the device in that direction; 3 is its resting landscape.
vec2 frame(int flip, int direction) {
    vec2 at = frame(flip);
    vec2 turned = direction < 2 ? vec2(1.0 - at.y, at.x) : at;
    return direction == 0 || direction == 2 ? 1.0 - turned : turned;
}

// Between the picture's coordinates and those of the part of it that the zoom shows.
vec2 toView(vec2 at, vec2 zoom) { return (at - 0.5) * zoom + 0.5; }
vec2 fromView(vec2 at, vec2 zoom) { return (at - 0.5) / zoom + 0.5; }

// Tables have 256 entries; the value must lie in 0..255.
#define CURVE(table, value) float(table[int(value)])
#define CURVES(color, red, green, blue) vec3(red[int(color.r)], green[int(color.g)], blue[int(color.b)])

// The three measures of grey that the CPU effects use.
float quickGrey(vec3 c) { return floor(dot(c, vec3(0.25, 0.5, 0.25))); }
float luminance(vec3 c) { return floor((dot(c, vec3(76.0, 150.0, 29.0)) + 255.0) / 256.0); }
float luma(vec3 c) { return floor((dot(c, vec3(306.0, 601.0, 117.0)) + 512.0) / 1024.0); }

float highest(vec3 c) { return max(c.r, max(c.g, c.b)); }
float lowest(vec3 c) { return min(c.r, min(c.g, c.b)); }
vec3 clamped(vec3 c) { return clamp(c, 0.0, 255.0); }

vec3 multiply(vec3 a, vec3 b) { return a * b / 255.0; }
vec3 screen(vec3 a, vec3 b) { return 255.0 - multiply(255.0 - a, 255.0 - b); }
// Multiplies where `base` is dark and screens where it is light.
vec3 overlay(vec3 base, vec3 layer) {
    return mix(base * layer / 128.0, 255.0 - (255.0 - base) * (255.0 - layer) / 128.0, step(128.0, base));
}

vec3 look();

void main() { gl_FragColor = vec4(look() / 255.0, 1.0); }
