uniform int u_blue[256], u_green[256], u_red[256];
// 0 vignette on, 1 its darkening, 2 its lightening; 4 coloured light on, 5-7 its colour; 8 desaturation, which takes
// the place of the curves; 9 multiply with the layer.
uniform float u_tune[12];
uniform vec2 u_zoom;
uniform vec2 u_size;
uniform sampler2D u_layer;

const float CLEAR_RADIUS = 0.65;

vec3 look() {
    vec2 at = toView(v_texCoord, u_zoom);
    float reach = length((at - 0.5) * u_size) / length(0.5 * u_size);
    float darkening = u_tune[0] * u_tune[1] * max(reach - CLEAR_RADIUS, 0.0) / (1.0 - CLEAR_RADIUS);
    float lightening = u_tune[0] * u_tune[2] * max(1.0 - reach / CLEAR_RADIUS, 0.0);
    vec3 c = clamped(picture() * (1.0 - darkening) + 255.0 * lightening + 0.5);

    c = u_tune[8] > 0.0 ? mix(c, vec3(dot(c, vec3(1.0 / 3.0))), u_tune[8]) - 0.5 : CURVES(c, u_red, u_green, u_blue);
    c = screen(c, 255.0 * u_tune[4] * vec3(u_tune[5], u_tune[6], u_tune[7]));
    return u_tune[9] > 0.0 ? multiply(c, bytes(u_layer, at).rgb) : c;
}
