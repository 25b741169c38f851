#include "effects/warp/Interior.h"

namespace effects {
namespace {

bool hasInterior(Pixels image) {
    return image.width >= 3 && image.height >= 3;
}

}  // namespace

void fillColor(Pixels area, Pixel color) {
    forEachPixel(area, [color](Pixel& p) { p.setColor(color); });
}

void paintSides(Pixels image, Pixel color) {
    if (!hasInterior(image))
        return;
    for (const int x : {0, image.width - 1})
        fillColor(image.part(x, 1, x + 1, image.height - 1), color);
}

void paintRing(Pixels image, Pixel color) {
    if (!hasInterior(image))
        return;
    paintSides(image, color);
    for (const int y : {0, image.height - 1})
        fillColor(image.part(0, y, image.width, y + 1), color);
}

}  // namespace effects
