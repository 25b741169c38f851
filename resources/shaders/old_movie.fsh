uniform int u_cyan[256], u_red[256];
#include "film.glsl"

vec3 look() {
    vec3 c = wornPicture();
    float level = (c.r + c.b) / 2.0;
    float cyan = CURVE(u_cyan, floor(level / 8.0) * 8.0);
    return vec3(CURVE(u_red, level), cyan, cyan) + 32.0 * (grain(u_film[0]) - 0.5);
}
