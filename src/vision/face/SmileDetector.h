#pragma once

#include "vision/face/BlockCascade.h"
#include "vision/face/HaarCascade.h"

namespace face {

/// Where to look for a face's smile: a little beyond its sides and chin, in windows of most of its width or more.
ScanArea smileArea(const Rect& face, Size picture);

/// Counts the windows of a face that show a smile. The clearer the smile, the more of them there are.
class SmileDetector {
public:
    static SmileDetector SD_ZQInit(Arena& arena, const ZQFDParam& param, const SmileModels& models);

    int SD_ZQProcess(const GreyView& picture, const Integrals& integrals, const Rect& face) const;

    /// The search alone.
    const HaarCascade& search() const { return search_; }
    const std::array<BlockCascade, 2>& checks() const { return checks_; }

private:
    SmileDetector(const HaarCascade& search, const std::array<BlockCascade, 2>& checks)
        : search_(search), checks_(checks) {}

    HaarCascade search_;
    std::array<BlockCascade, 2> checks_;
};

}  // namespace face
