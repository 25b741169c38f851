#include "window.glsl"
#include "layer.glsl"

vec3 look() {
    readWindow();
    float stretched = 255.0 * clamp((luminance(centre) - 50.0) / 150.0, 0.0, 1.0);
    vec4 border = layerWithAlpha();
    return mix((windowMean() + stretched) / 2.0, border.rgb, border.a / 255.0);
}
