#include "window.glsl"

vec3 look() {
    readWindow();
    return vec3(128.0 + 2.0 * quickGrey(nw) - quickGrey(centre) - quickGrey(se));
}
