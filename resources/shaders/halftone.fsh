uniform vec2 u_grid;       // dots across and down, whatever the picture's size
uniform float u_greyStep;  // grey levels to one step of the threshold
uniform vec2 u_zoom;       // not read: the dots keep their size on the screen
uniform int u_flip;

float threshold2(vec2 cell) { return mod(3.0 * mod(cell.x, 2.0) + 2.0 * mod(cell.y, 2.0), 4.0); }

// An 8 x 8 ordered dither.
vec3 look() {
    vec2 cell = floor(frame(u_flip) * u_grid);
    float threshold = 16.0 * threshold2(cell) + 4.0 * threshold2(floor(cell / 2.0)) + threshold2(floor(cell / 4.0));
    return luma(picture()) >= threshold * u_greyStep ? WHITE : BLACK;
}
