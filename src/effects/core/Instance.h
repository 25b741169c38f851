#pragma once

#include "effects/AmEffect.h"
#include "effects/core/Buffer.h"
#include "effects/pixels/Plane.h"

#include <array>
#include <optional>
#include <variant>

namespace effects {

/// What an effect must rebuild. All are set at creation; the effect clears those that it has dealt with.
enum Dirty : unsigned {
    kDirtyTable = 0x01,
    kDirtyScalar = 0x02,
    kDirtyRadius = 0x04,
    kDirtyCenter = 0x08,
    kDirtyRect = 0x10,
    kDirtySize = 0x20,
    kDirtyDecolorPos = 0x40,
    kDirtyFrameMask = 0x80,
};

enum class ExtraKind : unsigned {
    None = 0,
    Sketch = 1,
    KeepColor = 2,
    TiltShift = 4,
    RemoveColor = 8,
    FocusColor = 16
};

}  // namespace effects

/// A sketched card on a photograph.
struct AME_SKETCH_INFO {
    int aSize = 52;
    std::array<int, 4> aCornerX{};  ///< Percent.
    std::array<int, 4> aCornerY{};
    double aAngle = 0;  ///< Radians.
    AME_BUFFER aTempBuf;
};

struct AME_FOCUS_INFO {
    int aSize = 12;
    AME_POS aFocusPos{50, 50};
};

struct AME_INST {
    static constexpr int kTag = 112;

    int aSize = kTag;
    int aEffectID = 0;
    int aWidth = 0;  ///< Of the last run.
    int aHeight = 0;
    int aScalar = 50;
    int aRadius = 50;
    AME_POS aCenter{50, 50};
    AME_RECT aRect{0, 0, 100, 100};
    AME_PIXEL aColor;
    int aDirection = 0;
    AME_BUFFER aImgCopy;  ///< A warp finds the picture here; scratch for the others.
    AME_BUFFER aWorkBuf;  ///< Maps and animation state.
    int aVariant = 0;
    unsigned aDirtyFlags = ~0U;
    unsigned aParamMask = 0;
    int aToggle = 0;         ///< Which of two alternating buffers is current.
    int aUseSavedState = 0;  ///< Snow and bubbles draw aSavedState instead of their live particles.
    int aSaveState = 0;      ///< Snow and bubbles copy their particles to aSavedState on every run.
    AME_BUFFER aSavedState;
    effects::ExtraKind aExtraKind = effects::ExtraKind::None;
    std::variant<std::monostate, AME_SKETCH_INFO, AME_DECOLOR_INFO, AME_TILTSHIFT_INFO, AME_FOCUS_INFO> aExtra;
    std::optional<AME_TILTSHIFT_INFO> aLastTiltShift;  ///< What the blur map in aWorkBuf was made for.

    /// Null when the instance has no record of that type.
    template <class Record>
    Record* extra() {
        return std::get_if<Record>(&aExtra);
    }

    /// Whether any of the bits was set. Clears them.
    bool takeDirty(unsigned bits) {
        const bool dirty = aDirtyFlags & bits;
        aDirtyFlags &= ~bits;
        return dirty;
    }
};

// These grow a buffer of the instance to at least `size` bytes, losing its contents if they do. Null without memory.

std::uint8_t* GetInstImg(AME_INST& inst, std::size_t size);
/// Sets `flagBits` in the dirty flags when the buffer had to grow.
std::uint8_t* GetInstMem(AME_INST& inst, std::size_t size, unsigned flagBits);
/// Null too for an instance without a sketch record.
std::uint8_t* GetInstTemp(AME_INST& inst, std::size_t size);

namespace effects {

/// Copies the picture into aImgCopy. Empty without memory.
Pixels keepCopy(AME_INST& inst, const AME_IMAGE& image);

/// Writes the picture's luma4 into aImgCopy. Empty without memory.
Bytes keepLuma(AME_INST& inst, const AME_IMAGE& image);

/// The copy that keepCopy made, as the dispatch does before every warp.
inline Pixels keptCopy(const AME_INST& inst) {
    return {inst.aImgCopy.data.get(), inst.aWidth, inst.aHeight};
}

/// GetInstMem as one T for each pixel of the picture.
template <class T>
Plane<T> workPlane(AME_INST& inst, unsigned flagBits) {
    return {GetInstMem(inst, sizeof(T) * inst.aWidth * inst.aHeight, flagBits), inst.aWidth, inst.aHeight};
}

/// A plane in `buffer`, for scratch that does not outlive the run. Empty without memory.
template <class T>
Plane<T> scratchPlane(AME_BUFFER& buffer, int width, int height) {
    return {ReMallocABuffer(buffer, sizeof(T) * width * height), width, height};
}

}  // namespace effects
