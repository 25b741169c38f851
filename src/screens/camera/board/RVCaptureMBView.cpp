#include "screens/camera/board/RVCaptureMBView.h"

#include "common/ViewTools.h"
#include "frame/RVConfiguration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/board/RVGalleryButton.h"
#include "screens/camera/board/RVModeSelectView.h"
#include "screens/camera/board/RVPVSwitch.h"

namespace {

using camera::rectAround;
using image::Image;

constexpr QSizeF kStripSize{75, 490};
constexpr double kMiddle = kStripSize.width() / 2;
constexpr double kChooserX = kStripSize.width() - 3;
constexpr double kChooserWidth = 120;

constexpr double kCaptureDelay = 3;
constexpr double kWorkingRound = 1;

}  // namespace

RVCaptureMBView::RVCaptureMBView(const QRectF& frame) : RVOrientationView(frame) {
    buildStrip();
    modeSelectView_ = add<RVModeSelectView>(QRectF(kChooserX, 0, kChooserWidth, height()));
    modeSelectView_->setSelectedItem(RVConfiguration::instance().cameraConfiguration.photoMode);
    setIsPhoto(true);
}

void RVCaptureMBView::buildStrip() {
    mainPart_ = add<View>(rectAround({kMiddle, height() / 2}, kStripSize));
    mainPart_->setExclusiveTouch(true);
    camera::addPicture(*mainPart_, "mainBoard.png", mainPart_->bounds().center());

    captureButton_ = mainPart_->add<ui::Button>(rectAround({kMiddle + 1, kStripSize.height() / 2}, {39, 105}));
    captureButton_->setBackgroundImage(Image::named("photoBtnBG.png"));
    captureButton_->setImageInsets({0, 0, 2, 0});  // As its background, to stand in the middle of the strip.
    captureButton_->onTap(this, [this] { delegate_.notify(&RVMBViewDelegate::mbViewCaptureBtnPressed, *this); });

    galleryButton_ = mainPart_->add<RVGalleryButton>(rectAround({kMiddle, 360}, {50, 50}));
    galleryButton_->onTap(this, [] {
        RVConfiguration::instance().galleryConfiguration.firstFromTag = RVSceneTag::Capture;
        camera::commands::leaveFor(RVSceneTag::Gallery);
    });

    pvSwitch_ = mainPart_->add<RVPVSwitch>(rectAround({kMiddle, 135}, {50, 90}));
    pvSwitch_->on(ui::Control::kValueChanged, this, camera::commands::switchPhotoVideo);

    modeButton_ = mainPart_->add<ui::Button>(rectAround({kMiddle, 62}, {73, 60}));
    modeButton_->setImage(Image::named("modeBtnDisable.png"), ui::Button::kDisabled);
    modeButton_->onTap(this, [this] { modeAction(); });
    setModePartShown(false);

    dragHandle_ = mainPart_->add<ui::ImageView>(rectAround({kMiddle, kStripSize.height() - 65}, {73, 60}),
                                                Image::named("move.png"));
    dragHandle_->setHighlightedImage(Image::named("moveOn.png"));
    dragHandle_->setContentMode(ui::ContentMode::Center);
    dragHandle_->setUserInteractionEnabled(true);
    dragHandle_->addGesture<ui::PanGesture>(this, [this](ui::PanGesture& pan) { panAction(pan); });
}

void RVCaptureMBView::setDelegate(const Weak<RVMBViewDelegate>& delegate) {
    if (std::exchange(delegate_, delegate) != delegate)
        updateResoucesFromDelegate();
}

void RVCaptureMBView::updateResoucesFromDelegate() {
    if (const auto delegate = delegate_.lock()) {
        const auto imagesFor = [&](bool photo) {
            return ButtonImages{delegate->mbViewImageForState(*this, false, photo),
                                delegate->mbViewImageForState(*this, true, photo),
                                delegate->mbViewAnimImagesForPhoto(*this, photo)};
        };
        photoImages_ = imagesFor(true);
        videoImages_ = imagesFor(false);
    }
    updateCaptureBtnImage();
}

void RVCaptureMBView::updateCaptureBtnImage() {
    captureButton_->setImage(buttonImages().normal);
    captureButton_->setImage(buttonImages().active, ui::Button::kHighlighted);
}

void RVCaptureMBView::setIsPhoto(bool isPhoto) {
    isPhoto_ = isPhoto;
    pvSwitch_->setIsPhoto(isPhoto);
    updateCaptureBtnImage();
}

void RVCaptureMBView::setModePartShown(bool shown) {
    isModePartShown_ = shown;
    modeButton_->setImage(Image::named(shown ? "modeBtnOn.png" : "modeBtn.png"));
}

void RVCaptureMBView::modeAction() {
    isModePartShown_ = !isModePartShown_;
    isModePartShown_ ? camera::commands::openModeChooser() : camera::commands::closeModeChooser();
}

void RVCaptureMBView::enableModeBtn() {
    modeButton_->setEnabled(true);
}

void RVCaptureMBView::disableModeBtn() {
    modeButton_->setEnabled(false);
}

void RVCaptureMBView::enableCaptureBtn() {
    captureButton_->setEnabled(true);
}

void RVCaptureMBView::disableCaptureBtn() {
    captureButton_->setEnabled(false);
}

void RVCaptureMBView::delayCaptureBtn() {
    disableCaptureBtn();
    base::performAfter(this, kCaptureDelay, [this] { enableCaptureBtn(); });
}

void RVCaptureMBView::startWork() {
    captureButton_->imageView().playFrames(buttonImages().working, kWorkingRound);
}

void RVCaptureMBView::startWorkAndDisableInput() {
    startWork();
    pvSwitch_->setEnabled(false);
    galleryButton_->setEnabled(false);
}

void RVCaptureMBView::stopWork() {
    captureButton_->imageView().stopFrames();
    pvSwitch_->setEnabled(true);
    galleryButton_->setEnabled(true);
}

void RVCaptureMBView::setGalleryNewItemNum(int count) {
    galleryButton_->updateNumIcon(count);
}

void RVCaptureMBView::newItemIsTaken() {
    galleryButton_->newItemIsTaken();
}

void RVCaptureMBView::panAction(ui::PanGesture& pan) {
    using State = ui::PanGesture::State;
    if (pan.state() == State::Began)
        dragStart_ = mainPart_->center();
    dragHandle_->setHighlighted(pan.state() == State::Began || pan.state() == State::Changed);
    const double half = kStripSize.height() / 2;
    mainPart_->setCenter(
        {dragStart_.x(), std::clamp(dragStart_.y() + pan.translation(this).y(), half, height() - half)});
}

void RVCaptureMBView::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    RVOrientationView::updateOrientationFrom(from, to, animated);
    common::updateOrientation(captureButton_->imageView(), from, to, animated);
    galleryButton_->updateOrientationFrom(from, to, animated);
    pvSwitch_->updateOrientationFrom(from, to, animated);
    modeSelectView_->updateOrientationFrom(from, to, animated);
}
