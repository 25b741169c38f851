// A 9 x 9 Gaussian in 25 filtered taps.
uniform vec2 u_offsets[25];
uniform float u_weights[25];

vec3 blurred() {
    vec3 sum = BLACK;
    for (int i = 0; i < 25; ++i)
        sum += texture2D(u_texture, v_texCoord + u_offsets[i]).rgb * u_weights[i];
    return sum * 255.0;
}
