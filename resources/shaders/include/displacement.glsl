// Reads the maps that say where each pixel takes its colour from. They were made for the first picture that used the
// look, so they are read by fractions of their own size, and blended only after decoding.
uniform vec2 u_mapSize;
uniform sampler2D u_coarse;
uniform sampler2D u_fine;

vec2 sourceOf(vec2 texel) {
    vec2 at = (texel + 0.5) / u_mapSize;
    vec4 coarse = texture2D(u_coarse, at);
    vec2 fineSteps = ceil(255.0 / (u_mapSize / 255.0 + 1.0));
    vec2 whole = (coarse.rb + (texture2D(u_fine, at).rg + 0.5 / 255.0) / fineSteps) * u_mapSize;
    return floor(whole + 0.5) + coarse.ga;
}

// Both the argument, within -0.5..0.5, and the answer are measured from the middle of the picture.
vec2 displaced(vec2 fromMiddle) {
    vec2 texel = clamp((fromMiddle + 0.5) * u_mapSize - 0.5, vec2(0.0), u_mapSize - 1.0);
    vec2 corner = floor(texel);
    vec2 along = texel - corner;
    vec2 source = sourceOf(corner);
    source += (sourceOf(corner + vec2(1.0, 0.0)) - source) * along.x +
              (sourceOf(corner + vec2(0.0, 1.0)) - source) * along.y;
    return (source + 0.5) / u_mapSize - 0.5;
}
