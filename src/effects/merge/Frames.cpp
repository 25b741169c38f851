// The merges whose picture is a frame with a white window: one look inside the window, the frame outside it.

#include "effects/core/Families.h"
#include "effects/curves/Curves.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Window.h"

using namespace effects;

namespace {

bool covers(const AME_IMAGE& merge, const AME_IMAGE& image) {
    return merge.aWidth >= image.aWidth && merge.aHeight >= image.aHeight;
}

/// 1 in the window. Kept until the size changes, even if the frame does. Empty without memory.
Bytes windowMask(AME_INST& inst, Pixels frame) {
    constexpr int kNearlyWhite = 224;
    const Bytes mask(GetInstTemp(inst, std::size_t{1} * inst.aWidth * inst.aHeight), inst.aWidth, inst.aHeight);
    if (mask && inst.takeDirty(kDirtySize | kDirtyFrameMask))
        extractPlane(frame, mask, [](const Pixel& p) { return p.min() > kNearlyWhite && p.a != 0; });
    return mask;
}

void paintFrame(Pixel& p, const Pixel& frame) {
    p.apply([&](int b, int m) { return mix(b, m, frame.a); }, frame);
}

int DoPvsC_B(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    if (!covers(merge, image))
        return kAmeBadImage;
    const Bytes window = windowMask(inst, merge);
    const Bytes grey = keepLuma(inst, image);
    if (!window || !grey)
        return kAmeNoMemory;
    const auto draw = [=, frame = Pixels(merge)](Pixel& p, int x, int y) {
        const int sketch = pencil(grey.at(x - 1, y), largestAround(grey, x, y));
        paintFrame(p, unpack(frame.at(x, y)));
        p.apply([sketch, inside = window.at(x, y)](int framed) { return inside ? sketch : framed; });
    };
    forEachPixel(image, draw, 1);
    return kAmeOk;
}

int DoPicInPic(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    if (!covers(merge, image))
        return kAmeBadImage;
    const Bytes window = windowMask(inst, merge);
    const Pixels copy = keepCopy(inst, image);
    if (!window || !copy)
        return kAmeNoMemory;
    const Curve& bright = curve("g_FuncMap_ExposureforComic");
    const Curve& dark = curve("g_FuncMap_DarkforComic");
    const auto draw = [=, &bright, &dark, frame = Pixels(merge)](Pixel& p, int x, int y) {
        if (window.at(x, y)) {
            p = sharpenedAt(copy, x, y);
            p.apply([&](int value) { return bright[value]; });
        } else {
            p.apply([&](int value) { return dark[value]; });
            paintFrame(p, unpack(frame.at(x, y)));
        }
    };
    forEachPixel(image, draw, 1);
    return kAmeOk;
}

}  // namespace

void effects::addFrames(DispatchTables& tables) {
    tables.mergeFunMap.add({kXSketchAId, kXSketchBId}, DoPvsC_B);
    tables.mergeFunMap.add(kPictureInPictureId, DoPicInPic);
}
