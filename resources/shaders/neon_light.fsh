uniform vec2 u_offsets[25];

const vec3 GLOW = vec3(82.0, 144.0, 237.0);

// The window lies one pixel to the right, as the CPU effect's does.
float greyAt(vec2 offset) {
    return dot(texture2D(u_texture, v_texCoord + u_offsets[13] + offset).rgb, vec3(63.75, 127.5, 63.75));
}

// The sums of the three runs of three pixels in a row of the 5 x 5 window.
#define GREY(index) greyAt(u_offsets[index])
#define RUNS(first) runs(GREY(first), GREY(first + 1), GREY(first + 2), GREY(first + 3), GREY(first + 4))
vec3 runs(float a, float b, float c, float d, float e) { return vec3(a, b, c) + vec3(b, c, d) + vec3(c, d, e); }

// Lights the places where the blurred picture changes.
vec3 look() {
    vec3 second = RUNS(5);
    vec3 third = RUNS(10);
    vec3 fourth = RUNS(15);
    vec3 above = RUNS(0) + second + third;
    vec3 level = second + third + fourth;
    vec3 below = third + fourth + RUNS(20);
    float range = (highest(max(above, max(level, below))) - lowest(min(above, min(level, below)))) / 9.0;

    float light = min(range * 255.0 / 58.0, 255.0);
    vec3 vivid = light > 127.0 ? GLOW * 256.0 / (511.0 - 2.0 * light) : 255.0 - (255.0 - GLOW) * 128.0 / max(light, 1.0);
    return mix(vec3(light), clamped(vivid), min(light / 166.0, 1.0));
}
