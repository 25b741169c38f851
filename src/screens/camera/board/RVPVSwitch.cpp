#include "screens/camera/board/RVPVSwitch.h"

#include "common/ViewTools.h"
#include "platform/ui/Gestures.h"
#include "screens/camera/board/Decor.h"

namespace {

constexpr QRectF kTrack{25, 15, 19, 60};
constexpr double kIconX = 10;
// Where the thumb rests in the track, and how near to the other end a drag must bring it.
constexpr double kVideoY = 10;
constexpr double kPhotoY = kTrack.height() - kVideoY;
constexpr double kReach = 0.2 * kTrack.height();

constexpr double kTapDuration = 0.32;
constexpr double kDragDuration = 0.2;
constexpr double kDisabledAlpha = 0.35;
constexpr double kOtherIconAlpha = 0.45;

}  // namespace

RVPVSwitch::RVPVSwitch(const QRectF& frame)
    : Control(frame), photoIcon_(camera::addPicture(*this, "photoSwitch.png", {kIconX, kTrack.top() + kPhotoY})),
      videoIcon_(camera::addPicture(*this, "videoSwitch.png", {kIconX, kTrack.top() + kVideoY})) {
    const auto track = add<ui::ImageView>(kTrack, image::Image::named("pvBG.png"));
    thumb_ = camera::addPicture(*track, "pvThumb.png", track->bounds().center());
    restThumb();
    addGesture<ui::PanGesture>(this, [this](ui::PanGesture& pan) { panThumb(pan); });
    addGesture<ui::TapGesture>(this, [this](ui::TapGesture&) { changeSwitchValue(kTapDuration); });
}

void RVPVSwitch::setIsPhoto(bool isPhoto) {
    isPhoto_ = isPhoto;
    ui::withoutAnimation([this] { restThumb(); });
}

void RVPVSwitch::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    common::updateOrientation(*photoIcon_, from, to, animated);
    common::updateOrientation(*videoIcon_, from, to, animated);
}

void RVPVSwitch::stateDidChange() {
    setAlpha(isEnabled() ? 1 : kDisabledAlpha);
}

void RVPVSwitch::panThumb(ui::PanGesture& pan) {
    if (pan.state() == ui::PanGesture::State::Began)
        return;
    if (pan.state() != ui::PanGesture::State::Changed) {
        ui::animate(kDragDuration, [this] { restThumb(); });
        return;
    }
    moveThumb(std::clamp(thumb_->center().y() + pan.translation(this).y(), kVideoY, kPhotoY));
    pan.setTranslation({}, this);
    if (isThumbAcross()) {
        changeSwitchValue(kDragDuration);
        // One drag switches once, so this one is ended.
        pan.setEnabled(false);
        pan.setEnabled(true);
    }
}

bool RVPVSwitch::isThumbAcross() const {
    return std::abs(thumb_->center().y() - (isPhoto_ ? kVideoY : kPhotoY)) <= kReach;
}

void RVPVSwitch::changeSwitchValue(double duration) {
    isPhoto_ = !isPhoto_;
    ui::animate(duration, [this] { restThumb(); });
    send(kValueChanged);
}

void RVPVSwitch::moveThumb(double y) {
    thumb_->setCenter({thumb_->center().x(), y});
}

void RVPVSwitch::restThumb() {
    moveThumb(isPhoto_ ? kPhotoY : kVideoY);
    photoIcon_->setAlpha(isPhoto_ ? 1 : kOtherIconAlpha);
    videoIcon_->setAlpha(isPhoto_ ? kOtherIconAlpha : 1);
}
