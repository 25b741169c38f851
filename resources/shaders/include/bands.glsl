// One of five flat colours, from the darkest to the lightest.
vec3 banded(vec3 a, vec3 b, vec3 c, vec3 d, vec3 e) {
    float level = luminance(picture());
    return level < 48.0 ? a : level < 80.0 ? b : level < 100.0 ? c : level < 130.0 ? d : e;
}
