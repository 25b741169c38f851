#include "effects/core/Instance.h"

#include "effects/pixels/Loops.h"

namespace {

std::uint8_t* grow(AME_BUFFER& buffer, std::size_t size) {
    return buffer.length < size ? ReMallocABuffer(buffer, size) : buffer.data.get();
}

}  // namespace

std::uint8_t* GetInstImg(AME_INST& inst, std::size_t size) {
    return grow(inst.aImgCopy, size);
}

std::uint8_t* GetInstMem(AME_INST& inst, std::size_t size, unsigned flagBits) {
    if (inst.aWorkBuf.length < size)
        inst.aDirtyFlags |= flagBits;
    return grow(inst.aWorkBuf, size);
}

std::uint8_t* GetInstTemp(AME_INST& inst, std::size_t size) {
    auto* sketch = inst.extra<AME_SKETCH_INFO>();
    return sketch ? grow(sketch->aTempBuf, size) : nullptr;
}

effects::Pixels effects::keepCopy(AME_INST& inst, const AME_IMAGE& image) {
    const Pixels copy(GetInstImg(inst, image.aSizeImage), image.aWidth, image.aHeight);
    if (copy)
        copyPixels(image, copy);
    return copy;
}

effects::Bytes effects::keepLuma(AME_INST& inst, const AME_IMAGE& image) {
    const Bytes luma(GetInstImg(inst, image.aSizeImage / sizeof(Word)), image.aWidth, image.aHeight);
    if (luma)
        extractPlane(image, luma, [](const Pixel& p) { return luma4(p); });
    return luma;
}
