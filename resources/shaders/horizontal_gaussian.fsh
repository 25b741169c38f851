uniform float texelWidthOffset;

vec3 pair(float texels) {
    vec2 offset = vec2(texels * texelWidthOffset, 0.0);
    return picture(v_texCoord - offset) + picture(v_texCoord + offset);
}

// A Gaussian of sigma 4 over 17 texels; each tap but the middle one falls between two of them.
vec3 look() {
    return 0.1032 * picture() + 0.1910 * pair(1.477) + 0.1404 * pair(3.446) + 0.0807 * pair(5.415) +
           0.0363 * pair(7.385);
}
