#include "screens/editor/Stages.h"

#include "common/ImageTools.h"
#include "effects/pixels/Loops.h"
#include "screens/editor/RVImageUtil.h"

#include <cstring>
#include <tuple>

namespace editor {
namespace {

/// By enhance mode.
constexpr std::array kEnhanceEffects{0, 81, 130, 131, 84};

struct AdjustEffect {
    int id;
    int Adjustments::*value;
};
/// Sharpness comes first: it keeps a blurred copy of its input, which the others would change at every slider move.
constexpr std::array<AdjustEffect, 4> kAdjustEffects{{
    {127, &Adjustments::sharpness},
    {126, &Adjustments::luminance},
    {129, &Adjustments::contrast},
    {128, &Adjustments::saturation},
}};

constexpr int kFourSeasonsID = 65;
constexpr std::pair<int, int> kCrosswisePairs[] = {{19, 20}, {22, 23}};
constexpr qsizetype kPixelBytes = 4;

/// The first pixels of `whole`, as packed rows of `size`, in a picture that keeps `whole` until it is released.
QImage leadingPixels(QImage whole, QSize size) {
    if (size == whole.size())
        return whole;
    auto owner = std::make_unique<QImage>(std::move(whole));
    QImage leading(
        owner->bits(), size.width(), size.height(), size.width() * kPixelBytes, QImage::Format_ARGB32_Premultiplied,
        [](void* held) { delete static_cast<QImage*>(held); }, owner.get());
    if (!leading.isNull())
        std::ignore = owner.release();
    return leading;
}

}  // namespace

Workpiece::Workpiece(image::Image&& photo, const QRect& area) : photo_(std::exchange(photo, {}).upright().bitmap()) {
    const QRect cut = area & photo_.rect();
    // Writing copies nothing where the pixels are held here alone.
    std::uint8_t* const pixels = cut.isEmpty() ? nullptr : photo_.bits();
    if (!pixels) {
        photo_ = {};
        incomplete_ = true;
        return;
    }
    // A row moves to where it or an earlier row was, so rows moved in order overwrite none that is still to move.
    const qsizetype from = photo_.bytesPerLine();
    const qsizetype to = qsizetype(cut.width()) * kPixelBytes;
    if (cut != photo_.rect()) {
        for (int y = 0; y < cut.height(); ++y)
            std::memmove(pixels + y * to, pixels + (cut.top() + y) * from + cut.left() * kPixelBytes, to);
    }
    photo_.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    record_ = AME_IMAGE::of(pixels, cut.width(), cut.height());
}

void Workpiece::run(AME_INST* effect) {
    if (!record_.aImage) {
        buffer_ = RVImageUtil::convertUIImageToBitmapRGBA8(picture_);
        record_ = AME_IMAGE::of(buffer_.get(), picture_.pixelSize().width(), picture_.pixelSize().height());
    }
    if (!record_.aImage) {
        incomplete_ = true;
        return;
    }
    picture_ = {};
    incomplete_ |= ExcuteAmEffect(effect, &record_) == kAmeNoMemory;
}

void Workpiece::turn(Turn turn) {
    picture_ = turned(finish(), turn).upright();
}

void Workpiece::clearTransparentPixels() {
    if (!record_.aImage)
        return;
    effects::forEachPixel(record_, [](effects::Pixel& pixel) {
        if (pixel.a == 0)
            pixel = {};
    });
}

image::Image Workpiece::finish() {
    if (buffer_)
        picture_ = RVImageUtil::convertBitmapRGBA8ToUIImage(std::move(buffer_), record_.aWidth, record_.aHeight);
    else if (!photo_.isNull())
        picture_ = image::Image(leadingPixels(std::move(photo_), {record_.aWidth, record_.aHeight}));
    record_ = {};
    return picture_;
}

image::Image turned(const image::Image& picture, Turn turn) {
    switch (turn) {
    case Turn::Left: return common::rotateImage90CounterClockwise(picture);
    case Turn::Right: return common::rotateImage90Clockwise(picture);
    case Turn::Mirror: return common::flipImageHorizontal(picture);
    case Turn::Flip: return common::flipImageVertical(picture);
    case Turn::UndoAll: break;
    }
    return picture;
}

int crosswiseEffect(int effectID) {
    for (const auto& [first, second] : kCrosswisePairs) {
        if (effectID == first || effectID == second)
            return effectID == first ? second : first;
    }
    return effectID;
}

void processColorEnhance(Workpiece& work, const Edits& edits) {
    if (edits.enhanceMode != EnhanceMode::None)
        work.run(kEnhanceEffects.at(std::size_t(edits.enhanceMode)));
}

void processImageEffect(Workpiece& work, const Edits& edits) {
    if (edits.effectID == 0)
        return;
    // An effect that has a direction turns with the photo, and runs crosswise on one that lies as it was loaded.
    const bool crosswise = !edits.isTurned();
    const bool onItsSide = crosswise && edits.effectID == kFourSeasonsID;
    if (onItsSide)
        work.turn(Turn::Left);
    work.run(crosswise ? crosswiseEffect(edits.effectID) : edits.effectID);
    work.clearTransparentPixels();
    if (onItsSide)
        work.turn(Turn::Right);
}

void processImageFaceBeauty(Workpiece& work, const Edits& edits) {
    if (edits.effectID_WhiteFace != 0)
        work.run(edits.effectID_WhiteFace);
}

void Adjuster::processAdjust(Workpiece& work, const Adjustments& values) {
    for (std::size_t i = 0; i < kAdjustEffects.size(); ++i) {
        const int value = values.*kAdjustEffects[i].value;
        if (value == Adjustments::kNeutral)
            continue;
        if (!instances_[i])
            instances_[i] = effects::createInstance(kAdjustEffects[i].id);
        SetAmEffect(instances_[i].get(), kAmeScalar, &value);
        work.run(instances_[i].get());
    }
}

void processAll(Workpiece& work, const Edits& edits) {
    processColorEnhance(work, edits);
    processImageEffect(work, edits);
    processImageFaceBeauty(work, edits);
    Adjuster().processAdjust(work, edits.adjustments);
}

}  // namespace editor
