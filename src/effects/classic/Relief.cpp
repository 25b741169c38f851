// The filters that draw a pixel from the greys around it: the emboss and the sketched card.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Window.h"

#include <cmath>

using namespace effects;

namespace {

using Corners = std::array<AME_POS, 4>;

Corners turnedCorners(const AME_SKETCH_INFO& card, int width, int height) {
    const double sine = std::sin(card.aAngle);
    const double cosine = std::cos(card.aAngle);
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int x = percentOf(width, card.aCornerX[i]);
        const int y = percentOf(height, card.aCornerY[i]);
        corners[i] = {toInt(y * sine + x * cosine), toInt(y * cosine - x * sine)};
    }
    return corners;
}

bool inTriangle(AME_POS point, AME_POS a, AME_POS b, AME_POS c) {
    const auto side = [point](AME_POS from, AME_POS to) {
        return std::int64_t{to.aX - from.aX} * (point.aY - from.aY) -
               std::int64_t{to.aY - from.aY} * (point.aX - from.aX);
    };
    const auto [least, most] = std::minmax({side(a, b), side(b, c), side(c, a)});
    return least >= 0 || most <= 0;
}

int DoFilterEmboss3(AME_IMAGE& image, AME_INST& inst) {
    const Bytes grey = keepLuma(inst, image);
    if (!grey)
        return kAmeNoMemory;
    forEachPixel(image, [grey](Pixel& p, int x, int y) {
        p.setGrey(clampByte(128 + 2 * grey.nearest(x - 1, y - 1) - grey.at(x, y) - grey.nearest(x + 1, y + 1)));
    });
    return kAmeOk;
}

int DoFilterPvsC(AME_IMAGE& image, AME_INST& inst) {
    const auto* card = inst.extra<AME_SKETCH_INFO>();
    if (!card)
        return kAmeRefused;
    const Bytes grey = keepLuma(inst, image);
    if (!grey)
        return kAmeNoMemory;

    const Corners c = turnedCorners(*card, image.aWidth, image.aHeight);
    const int left = std::max(std::min(c[0].aX, c[1].aX) + 2, 1);
    const int top = std::max(std::min(c[0].aY, c[3].aY) + 1, 1);
    const int right = std::min(std::max(c[2].aX, c[3].aX) + 1, image.aWidth - 1);
    const int bottom = std::min(std::max(c[1].aY, c[2].aY), image.aHeight - 1);
    forEachPixel(Pixels(image).part(left, top, right, bottom), [=](Pixel& p, int column, int row) {
        const AME_POS point{left + column, top + row};
        if (inTriangle(point, c[0], c[1], c[2]) || inTriangle(point, c[0], c[2], c[3]))
            p.setGrey(pencil(grey.at(point.aX - 1, point.aY), largestAround(grey, point.aX, point.aY)));
    });
    return kAmeOk;
}

}  // namespace

void effects::addRelief(DispatchTables& tables) {
    tables.filterFunMap.add(6, DoFilterEmboss3);
    tables.filterFunMap.add(kPhotoWithSketchId, DoFilterPvsC);
}
