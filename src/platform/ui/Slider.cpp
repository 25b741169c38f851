#include "platform/ui/Slider.h"

#include "platform/image/Palette.h"
#include "platform/ui/GestureRecognizer.h"

#include <QPainter>

namespace ui {
namespace {

constexpr QSizeF kPlainThumb{22, 22};
constexpr double kPlainTrackHeight = 4;
constexpr double kTouchMargin = 10;
/// The wheel's travel, in points, for the whole range.
constexpr double kWheelTravel = 2000;

}  // namespace

Slider::Slider(const QRectF& frame) : Control(frame) {}

void Slider::setValue(double value) {
    value_ = value > minimum_ ? std::min(value, maximum_) : minimum_;
    setNeedsDisplay();
}

void Slider::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setThumbImage(image::Image normal, image::Image highlighted) {
    thumb_ = std::move(normal);
    highlightedThumb_ = std::move(highlighted);
    setNeedsDisplay();
}

void Slider::setTrackImages(image::Image before, image::Image after) {
    trackBefore_ = std::move(before);
    trackAfter_ = std::move(after);
    setNeedsDisplay();
}

QRectF Slider::thumbRect() const {
    QSizeF thumb = thumb_ ? thumb_.size() : kPlainThumb;
    thumb.scale(thumb.boundedTo(size()), Qt::KeepAspectRatio);
    const double fraction = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    return {{fraction * (width() - thumb.width()), (height() - thumb.height()) / 2}, thumb};
}

bool Slider::pointInside(QPointF point) const {
    return bounds().adjusted(0, -kTouchMargin, 0, kTouchMargin).contains(point);
}

bool Slider::allowsGesture(const GestureRecognizer& recognizer) const {
    return recognizer.view() == this;
}

bool Slider::scrollWheel(QPointF distance) {
    send(kTouchDown);
    moveTo(value_ + (distance.x() + distance.y()) / kWheelTravel * (maximum_ - minimum_));
    send(kTouchUpInside);
    return true;
}

void Slider::draw(QPainter& painter, const QRectF& bounds) {
    const QRectF thumb = thumbRect();
    painter.setPen(Qt::NoPen);
    painter.setOpacity(painter.opacity() * (isEnabled() ? 1 : 0.4));
    const auto drawTrack = [&](const image::Image& picture, double from, double to, const QColor& plain) {
        const double thickness = picture ? picture.size().height() : kPlainTrackHeight;
        const QRectF track(from, bounds.center().y() - thickness / 2, to - from, thickness);
        painter.setBrush(plain);
        picture ? picture.draw(painter, track) : painter.drawRoundedRect(track, thickness / 2, thickness / 2);
    };
    drawTrack(trackBefore_, bounds.left(), thumb.center().x(), palette::kAccent);
    drawTrack(trackAfter_, thumb.center().x(), bounds.right(), palette::kPressed);

    const image::Image& picture = isHighlighted() && highlightedThumb_ ? highlightedThumb_ : thumb_;
    painter.setBrush(palette::kText);
    picture ? picture.draw(painter, thumb) : painter.drawEllipse(thumb);
}

void Slider::beginTracking(const Touch& touch) {
    const double fromThumb = touch.location(this).x() - thumbRect().center().x();
    const bool onThumb = std::abs(fromThumb) <= thumbRect().width() / 2;
    grip_ = onThumb ? fromThumb : 0;
    if (!onThumb)
        continueTracking(touch);
}

void Slider::continueTracking(const Touch& touch) {
    const double thumb = thumbRect().width();
    const double fraction = (touch.location(this).x() - grip_ - thumb / 2) / std::max(1.0, width() - thumb);
    moveTo(interpolate(minimum_, maximum_, fraction));
}

void Slider::moveTo(double value) {
    const double old = value_;
    setValue(value);
    if (value_ != old)
        send(kValueChanged);
}

}  // namespace ui
