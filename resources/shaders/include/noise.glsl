// Evenly spread in 0..1, and unrelated for neighbouring cells and phases.
float noise(vec2 cell, int phase) {
    vec3 p = fract((cell.xyx + float(phase) * vec3(37.0, 59.0, 83.0)) * vec3(0.1373, 0.0917, 0.1129));
    p += dot(p, p.yzx + 29.31);
    return fract((p.x + p.y) * p.z);
}

float grain(int phase) { return noise(gl_FragCoord.xy, phase); }
