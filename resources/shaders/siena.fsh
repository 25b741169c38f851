uniform int u_blue[256], u_green[256], u_red[256];
#include "film.glsl"

vec3 look() {
    vec3 c = wornPicture();
    return CURVES(c, u_red, u_green, u_blue) * vec3(grain(u_film[0]), 1.0, 1.0);
}
