#include "vision/face/FaceEngine.h"

#include "vision/face/Pipeline.h"

namespace {

/// Beyond this a scaled feature no longer fits its 16 bits.
constexpr int kLongestSide = 16384;

bool makesSense(const ZQFDParam& param) {
    const auto isLength = [](int length) { return length > 0 && length <= kLongestSide; };
    return isLength(param.width) && isLength(param.height) && isLength(param.step) && param.scale > 1024;
}

face::Arena arenaOf(const ZQFDHandle& handle) {
    return face::Arena({handle.pBuffer, static_cast<std::size_t>(handle.BufferLen)});
}

}  // namespace

// The pipeline is the first thing in the work buffer, and `useLen` is 0 while there is none.

bool FD_ZQInit(ZQFDHandle& handle, const ZQFDParam& param, ZQFDMode mode) {
    handle.useLen = 0;
    if (!handle.pBuffer || handle.BufferLen <= 0 || !makesSense(param))
        return false;
    try {
        face::Arena arena = arenaOf(handle);
        new (arena.reserve<face::Pipeline>()) face::Pipeline(arena, param, mode, face::Models::builtIn());
        handle.useLen = static_cast<int>(arena.used());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

int FD_ZQProcess(ZQFDHandle& handle, const ZQFDParam& param, const std::uint8_t* grey, ZQFDMode mode,
                 std::span<ZQRect, kZQMaxFaces> rects, std::span<std::uint8_t, kZQMaxFaces> levels) {
    if (handle.useLen == 0 || !grey)
        return 0;
    auto& pipeline = *std::launder(static_cast<face::Pipeline*>(arenaOf(handle).reserve<face::Pipeline>()));
    if (!pipeline.isSetUpFor(param, mode))
        return 0;

    const face::Faces faces = pipeline.process(grey);
    for (int i = 0; i < faces.size(); ++i) {
        rects[i] = faces[i].rect;
        levels[i] = static_cast<std::uint8_t>(faces[i].smileLevel);
    }
    return faces.size();
}
