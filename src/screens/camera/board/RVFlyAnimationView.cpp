#include "screens/camera/board/RVFlyAnimationView.h"

#include "platform/base/Text.h"
#include "screens/camera/board/Decor.h"

#include <QPainterPath>

namespace {

constexpr ui::Timing kFlight{.duration = 0.3, .curve = ui::Curve::EaseOut};
/// A picture that is to fall is first tossed this way.
constexpr QPointF kToss{100, -100};

QPainterPath flightPath(QPointF start, QPointF end) {
    QPainterPath path(start);
    end.y() > start.y() ? path.cubicTo(start, start + kToss, end) : path.lineTo(end);
    return path;
}

}  // namespace

RVFlyAnimationView::RVFlyAnimationView(const QRectF& frame)
    : RVOrientationView(frame), imageView_(add<ui::ImageView>()) {
    setUserInteractionEnabled(false);
}

void RVFlyAnimationView::configWith(const QVariantMap& configuration) {
    const auto text = [&](const char* key) { return configuration.value(key).toString(); };
    if (configuration.contains("AbsolutePath"))
        imageView_->setImage(image::Image::fromFile(text("AbsolutePath")));
    else if (configuration.contains("RelativePath"))
        imageView_->setImage(image::Image::named(text("RelativePath")));
    else if (configuration.contains("Image"))
        imageView_->setImage(configuration.value("Image").value<image::Image>());

    startPoint_ = base::pointFromText(text("StartPoint"));
    endPoint_ = base::pointFromText(text("EndPoint"));
    scale_ = text("Scale").toDouble();
    stopAnimation();
    imageView_->setFrame(camera::rectAround(startPoint_, imageView_->image().size()));
}

void RVFlyAnimationView::startAnimation(ui::Completion didStop) {
    const QRectF startBounds = imageView_->bounds();
    const auto fly = [startBounds, path = flightPath(startPoint_, endPoint_)](ui::Appearance& look, double progress) {
        if (!path.isEmpty())
            look.center = path.pointAtPercent(std::clamp(progress, 0.0, 1.0));
        look.bounds = ui::interpolate(startBounds, look.bounds, progress);
    };
    setHidden(false);
    imageView_->setFrame(camera::rectAround(endPoint_, startBounds.size() * scale_));
    imageView_->addAnimation("flight", {kFlight, fly}, std::move(didStop));
}

void RVFlyAnimationView::controlAnimationDidStop(const RVAction&) {
    // A flight also stops when the next one takes its place.
    setHidden(!imageView_->isAnimating());
}

void RVFlyAnimationView::stopAnimation() {
    imageView_->removeAllAnimations();
}
