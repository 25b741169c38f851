// A 9 x 9 Gaussian as 5 x 5 filtered taps.
uniform vec2 u_offsets[25];
uniform float u_weights[25];

// The four corners are left out: they weigh least, and the blur is rounder and quicker without them.
vec3 blurred() {
    vec3 sum = BLACK;
    for (int i = 1; i < 24; ++i) {
        if (i != 4 && i != 20)
            sum += texture2D(u_texture, v_texCoord + u_offsets[i]).rgb * u_weights[i];
    }
    return sum * 255.0 / (1.0 - 4.0 * u_weights[0]);
}
