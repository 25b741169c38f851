#include "library/PickLimits.h"

#include "common/DeviceInfo.h"

namespace library {

PickVerdict verdictForCollage(QSizeF pixels) {
    const QSizeF limit = common::LimitPhotoSize();
    return pixels.width() * pixels.height() > limit.width() * limit.height() ? PickVerdict::TooBig
                                                                             : PickVerdict::Accepted;
}

PickVerdict verdictForEditing(QSizeF pixels) {
    constexpr double kShortestSide = 50;
    if (verdictForCollage(pixels) == PickVerdict::TooBig)
        return PickVerdict::TooBig;
    return std::min(pixels.width(), pixels.height()) < kShortestSide ? PickVerdict::TooSmall : PickVerdict::Accepted;
}

}  // namespace library
