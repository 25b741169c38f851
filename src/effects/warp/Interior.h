#pragma once

// For the looks that read the 3 x 3 window around each pixel, and so treat the outermost ring apart.

#include "effects/core/Instance.h"
#include "effects/pixels/Loops.h"

namespace effects {

/// Calls body(Pixel&, x, y) for all but the outermost ring.
template <class Body>
int forInterior(Pixels image, Body body) {
    forEachPixel(image, body, 1);
    return kAmeOk;
}

/// Calls body(Pixel&, the plane of measure(Pixel) as it was before the run, x, y) for all but the outermost ring.
template <class Measure, class Body>
int forInteriorWithGreys(Pixels image, AME_INST& inst, Measure measure, Body body) {
    const Bytes greys = workPlane<std::uint8_t>(inst, kDirtyTable);
    if (!greys)
        return kAmeNoMemory;
    extractPlane(image, greys.part(0, 0, image.width, image.height), measure);
    return forInterior(image, [=](Pixel& p, int x, int y) { body(p, greys, x, y); });
}

/// The same with the quickest grey.
template <class Body>
int forInteriorWithGreys(Pixels image, AME_INST& inst, Body body) {
    return forInteriorWithGreys(
        image, inst, [](const Pixel& p) { return luma4(p); }, body);
}

/// Gives every pixel the colour. Keeps alpha.
void fillColor(Pixels area, Pixel color);

// These keep alpha, and leave alone a picture that has no interior.

void paintRing(Pixels image, Pixel color);
/// The ring without its first and last row.
void paintSides(Pixels image, Pixel color);

inline constexpr Pixel kBlack{0, 0, 0};
inline constexpr Pixel kWhite{255, 255, 255};

}  // namespace effects
