#include "collage/Background.h"

#include "collage/Choosing.h"
#include "collage/RVStitchResMgr.h"
#include "platform/image/Canvas.h"

#include <cmath>

namespace collage {
namespace {

/// The band along each side of a frame picture that is not repeated.
constexpr double kFrameCap = 64;

image::Image frameMask(const image::Image& frame, QSizeF target) {
    if (std::min(frame.size().width(), frame.size().height()) <= 2 * kFrameCap)
        return frame;
    image::Canvas canvas(wholeTileSize(frame.size(), target));
    canvas.draw(frame.resizable({kFrameCap, kFrameCap, kFrameCap, kFrameCap}));
    return canvas.finish();
}

}  // namespace

QSizeF wholeTileSize(QSizeF frame, QSizeF target) {
    const auto side = [](double frameSide, double targetSide) {
        const double tile = frameSide - 2 * kFrameCap;
        return std::trunc(2 * kFrameCap + tile * std::trunc((targetSide - 2 * kFrameCap) / tile));
    };
    return {side(frame.width(), target.width()), side(frame.height(), target.height())};
}

void Background::selectPattern(int index) {
    patternID = index;
    colorID = kNotFound;
}

void Background::selectColor(int index) {
    patternID = kNotFound;
    colorID = index;
}

void Background::stepCombination(int steps) {
    const auto& combinations = RVStitchResMgr::resources().combinations;
    bgCombinationID = stepped(bgCombinationID, steps, std::ssize(combinations));
    if (const auto* combination = resourceAt(combinations, bgCombinationID)) {
        frameID = combination->frameID;
        patternID = combination->patternID;
        colorID = combination->colorID;
    }
}

void Background::shuffleFill() {
    const Resources& resources = RVStitchResMgr::resources();
    if (randomIndex(2) == 0) {
        if (const auto pattern = randomIndex(std::ssize(resources.patterns)))
            selectPattern(*pattern);
    } else if (const auto color = randomIndex(std::ssize(resources.colors))) {
        selectColor(*color);
    }
}

void Background::paintFill(QPainter& painter, const QRectF& area) const {
    const Resources& resources = RVStitchResMgr::resources();
    if (const auto* color = resourceAt(resources.colors, colorID))
        painter.fillRect(area, color->color);
    if (const auto* pattern = resourceAt(resources.patterns, patternID))
        image::Image::named(pattern->patternImage).tiled().draw(painter, area);
}

image::Image Background::framedPicture(QSize size) const {
    image::Canvas canvas(size);
    paintFill(canvas.painter(), canvas.bounds());
    if (const auto* frame = resourceAt(RVStitchResMgr::resources().frames, frameID)) {
        if (const auto picture = image::Image::named(frame->frameImagePath))
            canvas.mask(frameMask(picture, size));
    }
    return canvas.finish();
}

}  // namespace collage
