uniform vec2 u_offsets[25];

const vec3 GLOW = vec3(82.0, 144.0, 237.0);

// The window lies one pixel to the right, as the CPU effect's does.
float greyAt(float x, float y) {
    vec2 pixel = u_offsets[18];
    return dot(texture2D(u_texture, v_texCoord + vec2(x + 1.0, y) * pixel).rgb, vec3(63.75, 127.5, 63.75));
}

// The sums of the first three and of the last three of five pixels; a filtered tap reads the outer two at once.
vec2 runs(float y) { return 2.0 * vec2(greyAt(-1.5, y), greyAt(1.5, y)) + greyAt(0.0, y); }

// The mean of the middle three; two taps, each a third of the way in from an outer pixel, weigh them equally.
const float THIRDS = 2.0 / 3.0;
float middleRun(float y) { return (greyAt(-THIRDS, y) + greyAt(THIRDS, y)) / 2.0; }

// Lights the places where the blurred picture changes: where the 3 x 3 corners and middle of a 5 x 5 window differ.
vec3 look() {
    vec4 corners = (2.0 * vec4(runs(-1.5), runs(1.5)) + runs(0.0).xyxy) / 9.0;
    vec2 others = vec2(corners.w, (middleRun(-THIRDS) + middleRun(THIRDS)) / 2.0);
    float range = highest(vec3(highest(corners.xyz), others)) - lowest(vec3(lowest(corners.xyz), others));

    float light = min(range * 255.0 / 58.0, 255.0);
    vec3 vivid = light > 127.0 ? GLOW * 256.0 / (511.0 - 2.0 * light) : 255.0 - (255.0 - GLOW) * 128.0 / max(light, 1.0);
    return mix(vec3(light), clamped(vivid), min(light / 166.0, 1.0));
}
