// The filters that only move pixels: flips, mirrors and the mosaic.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"

#include <iterator>

using namespace effects;

namespace {

/// Calls body(a row of the upper half, the row that mirrors it). An odd middle row is left out.
template <class Body>
void forEachRowPair(Pixels image, Body body) {
    forEachRow(image.part(0, 0, image.width, image.height / 2),
               [=](int y) { body(image.row(y), image.row(image.height - 1 - y)); });
}

void reverseRows(Pixels image) {
    forEachRow(image, [=](int y) { std::reverse(image.row(y), image.row(y) + image.width); });
}

int DoFilterFlipX(AME_IMAGE& image, AME_INST&) {
    reverseRows(image);
    return kAmeOk;
}

int DoFilterFlipY(AME_IMAGE& image, AME_INST&) {
    forEachRowPair(image,
                   [width = image.aWidth](Word* upper, Word* lower) { std::swap_ranges(upper, upper + width, lower); });
    return kAmeOk;
}

int DoFilterFlipA(AME_IMAGE& image, AME_INST&) {
    forEachRowPair(image, [width = image.aWidth](Word* upper, Word* lower) {
        std::swap_ranges(upper, upper + width, std::reverse_iterator(lower + width));
    });
    reverseRows(Pixels(image).part(0, image.aHeight / 2, image.aWidth, (image.aHeight + 1) / 2));
    return kAmeOk;
}

int DoFilterMirrorX(AME_IMAGE& image, AME_INST&) {
    const Pixels all = image;
    forEachRow(all, [all, half = all.width / 2](int y) {
        std::reverse_copy(all.row(y), all.row(y) + half, all.row(y) + all.width - half);
    });
    return kAmeOk;
}

int DoFilterMirrorY(AME_IMAGE& image, AME_INST&) {
    forEachRowPair(image, [width = image.aWidth](const Word* upper, Word* lower) { std::copy_n(upper, width, lower); });
    return kAmeOk;
}

/// Fills each cell of the area with its pixel that lies `offset` down and to the right.
void fillCells(Pixels area, int cell, int offset) {
    forEachBand((area.height + cell - 1) / cell, area.width * cell, [=](int first, int end) {
        for (int top = first * cell; top < end * cell; top += cell) {
            for (int left = 0; left < area.width; left += cell)
                std::fill_n(&area.at(left, top), std::min(cell, area.width - left),
                            Word{area.at(left + offset, top + offset)});
            for (int y = top + 1; y < std::min(top + cell, area.height); ++y)
                std::copy_n(area.row(top), area.width, area.row(y));
        }
    });
}

int DoFilterMosaic(AME_IMAGE& image, AME_INST& inst) {
    const Pixels all = image;
    const int cell = (limit_min_max(inst.aScalar, 1, 100) + 7) >> 3;
    const int wholeWidth = all.width - all.width % cell;
    const int wholeHeight = all.height - all.height % cell;
    // A single spare column or row stays as it is.
    const int right = all.width % cell > 1 ? all.width : wholeWidth;
    const int bottom = all.height % cell > 1 ? all.height : wholeHeight;
    fillCells(all.part(0, 0, wholeWidth, wholeHeight), cell, cell / 2);
    fillCells(all.part(wholeWidth, 0, right, wholeHeight), cell, 0);
    fillCells(all.part(0, wholeHeight, right, bottom), cell, 0);
    return kAmeOk;
}

}  // namespace

void effects::addGeometry(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(2, DoFilterMosaic);
    map.add(19, DoFilterFlipX);
    map.add(20, DoFilterFlipY);
    map.add(21, DoFilterFlipA);
    map.add(22, DoFilterMirrorX);
    map.add(23, DoFilterMirrorY);
}
