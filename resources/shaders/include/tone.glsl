// The picture's lightness under the chroma of `color`.
vec3 toned(vec3 c, vec3 color) {
    float u = floor(dot(color, vec3(-38.0, -74.0, 112.0)) / 256.0);
    float v = floor(dot(color, vec3(112.0, -94.0, -18.0)) / 256.0);
    return floor(dot(c, vec3(0.3001, 0.5866, 0.1137)) + 1.0 + vec3(408.0 * v, -100.0 * u - 208.0 * v, 516.0 * u) / 256.0);
}
