// The 3 x 3 pixels about this one, row by row.
uniform vec2 u_offsets[9];

// Rounding each tap as picture() does would cost as much as reading it. The scale errs upward, for the sake of floor().
#define TAP(index) (texture2D(u_texture, v_texCoord + u_offsets[index]).rgb * 255.0002)

vec3 nw, n, ne, w, centre, e, sw, s, se;

void readWindow() {
    nw = TAP(0); n = TAP(1);      ne = TAP(2);
    w = TAP(3);  centre = TAP(4); e = TAP(5);
    sw = TAP(6); s = TAP(7);      se = TAP(8);
}

vec3 neighbourSum() { return nw + n + ne + w + e + sw + s + se; }
vec3 windowMean() { return (neighbourSum() + centre) / 9.0; }
vec3 windowMax() { return max(max(max(nw, n), max(ne, w)), max(max(centre, e), max(max(sw, s), se))); }
vec3 sharpened() { return clamped(9.0 * centre - neighbourSum()); }
vec3 sobelX() { return ne + 2.0 * e + se - nw - 2.0 * w - sw; }
vec3 sobelY() { return sw + 2.0 * s + se - nw - 2.0 * n - ne; }

float greyMax() {
    vec3 above = vec3(quickGrey(nw), quickGrey(n), quickGrey(ne));
    vec3 level = vec3(quickGrey(w), quickGrey(centre), quickGrey(e));
    vec3 below = vec3(quickGrey(sw), quickGrey(s), quickGrey(se));
    return highest(max(above, max(level, below)));
}

vec2 greyGradient() {
    const vec3 weights = vec3(0.25, 0.5, 0.25);
    return min(abs(vec2(dot(sobelX(), weights), dot(sobelY(), weights))), 255.0);
}

// White where the picture is flat, dark along its edges.
float dodge(float value, float brightest) { return min(255.0, floor(value * 256.0 / max(brightest, 1.0))); }
float pencil() { return dodge(quickGrey(w), greyMax() + 8.0); }
