#include "screens/collage/free/RVFreePuzzleCell.h"

#include "collage/Geometry.h"

#include <numbers>

namespace {

const ui::Shadow kShadow{QColor(0, 0, 0, 80), {0, 0}, 6};

}  // namespace

RVFreePuzzleCell::RVFreePuzzleCell(Weak<RVCollageCellDelegate> delegate)
    : RVCollageCell(std::move(delegate), kDoubleTap) {
    setMultipleTouchEnabled(true);
    setExclusiveTouch(true);
    setBackgroundColor(Qt::white);
    setShadow(kShadow);
    contentImageView()->setClipsToBounds(true);
    addSubview(contentImageView());

    addGesture<ui::PanGesture>(this, [this](ui::PanGesture& pan) { panAction(pan); });
    addGesture<ui::PinchGesture>(this, [this](ui::PinchGesture& pinch) { pinchAction(pinch); });
    addGesture<ui::RotationGesture>(this, [this](ui::RotationGesture& turn) { rotateAction(turn); });
}

void RVFreePuzzleCell::applyConfig(const RVCollageCellConfig& config) {
    scale_ = config.scale;
    setBounds({{}, collage::freeCellSize(contentImageView()->image().size(), config.size) * scale_});
    setCenter(config.pos);
    applyTransform(config);
}

void RVFreePuzzleCell::storePlace(RVCollageCellConfig& config) const {
    config.pos = center();
    config.angle = angle_;
    config.scale = scale_;
}

void RVFreePuzzleCell::applyTransform(const RVCollageCellConfig& config) {
    angle_ = config.angle;
    mirrored_ = config.flipX;
    updateTransform();
}

void RVFreePuzzleCell::updateTransform() {
    setTransform(QTransform::fromScale(mirrored_ ? -1 : 1, 1) * ui::rotation(angle_ * std::numbers::pi));
}

void RVFreePuzzleCell::setFrameWidth(double fraction) {
    frameWidth_ = fraction;
    insetPicture();
}

void RVFreePuzzleCell::setCellRadius(double radius) {
    RVCollageCell::setCellRadius(radius);
    insetPicture();
}

void RVFreePuzzleCell::insetPicture() {
    const double inset = std::min(width(), height()) * frameWidth_;
    contentImageView()->setFrame(bounds().adjusted(inset, inset, -inset, -inset));
    contentImageView()->setCornerRadius(std::max(cornerRadius() - inset, 0.0));
}

void RVFreePuzzleCell::zoomBy(double factor) {
    setBounds({{}, size() * factor});
    scale_ *= factor;
}

void RVFreePuzzleCell::updateForDoubleTap() {
    const double factor = collage::doubleTapFactor(size(), superview()->size(), doubleTapToZoomIn_);
    zoomBy(factor);
    doubleTapToZoomIn_ = factor < 1;
    if (factor < 1)
        setCenter(collage::pulledInside(center(), superview()->size()));
    reportChange();
}

void RVFreePuzzleCell::panAction(const ui::PanGesture& pan) {
    const QPointF finger = pan.location(superview());
    if (pan.state() == ui::GestureRecognizer::State::Began) {
        anchorPos_ = center() - (finger - pan.translation(superview()));
    } else if (pan.state() != ui::GestureRecognizer::State::Changed) {
        return;
    }
    const QSizeF room = superview()->size();
    setCenter(anchorPos_ +
              QPointF(std::clamp(finger.x(), 0.0, room.width()), std::clamp(finger.y(), 0.0, room.height())));
    reportChange();
}

void RVFreePuzzleCell::pinchAction(ui::PinchGesture& pinch) {
    doubleTapToZoomIn_ = true;
    zoomBy(std::min(pinch.scale(), collage::growthLimit(size(), superview()->size())));
    pinch.setScale(1);
    reportChange();
}

void RVFreePuzzleCell::rotateAction(ui::RotationGesture& turn) {
    angle_ += turn.rotation() / std::numbers::pi;
    turn.setRotation(0);
    updateTransform();
    reportChange();
}
