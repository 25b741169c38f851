#include "screens/camera/board/RVCaptureOpView.h"

#include "common/CaptureNotifications.h"
#include "common/DeviceInfo.h"
#include "common/ViewTools.h"
#include "frame/RVConfiguration.h"
#include "platform/base/Clock.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/BoardNotifications.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/board/DetailPanel.h"
#include "screens/camera/board/RVGradienter.h"
#include "screens/camera/board/RVSelectViewButton.h"

namespace {

namespace commands = camera::commands;
using camera::FlashChoice;
using device::Orientation;
using image::Image;

constexpr double kButtonWidth = 40;
constexpr QRectF kLockBounds{0, 0, 52, 52};
constexpr double kLockRingWidth = 36;
constexpr QRectF kPickerBounds{0, 0, 60, 60};
constexpr QPointF kTopLeft{40, 40};
constexpr QPointF kBelowTopLeft{40, 95};
constexpr double kRightMargin = 45;

constexpr double kSwitchPause = 0.5;
constexpr double kRandomEffectPause = 0.5;

/// The switches of the more-information menu, in its order.
constexpr std::array kInfoSettings{&RVCameraConfiguration::showISO, &RVCameraConfiguration::showGradienter,
                                   &RVCameraConfiguration::showGrid};

struct Placement {
    bool isNameOnLeft;
    QPointF detailPanel;
    QPointF level;
};

/// The level lies on a line of the grid.
constexpr Placement placementFor(Orientation orientation) {
    constexpr QPointF kMiddle(common::screenW() / 2, common::screenH() / 2);
    switch (orientation) {
    case Orientation::Portrait: return {false, {470, 700}, {683, kMiddle.y()}};
    case Orientation::PortraitUpsideDown: return {true, {470, 700}, {683, kMiddle.y()}};
    case Orientation::LandscapeRight: return {false, {70, 384}, {kMiddle.x(), 255}};
    default: return {true, {70, 384}, {kMiddle.x(), 513}};
    }
}

RVCameraConfiguration& settings() {
    return RVConfiguration::instance().cameraConfiguration;
}

/// The highest byte of a picked colour is its hue class, not its opacity.
QColor ringColor(QRgb picked) {
    constexpr float kLevels = 256;
    const auto share = [](int channel) { return static_cast<float>(channel) / kLevels; };
    return QColor::fromRgbF(share(qRed(picked)), share(qGreen(picked)), share(qBlue(picked)));
}

std::vector<Image> imagesNamed(const QStringList& names) {
    std::vector<Image> images;
    std::ranges::transform(names, std::back_inserter(images), Image::named);
    return images;
}

}  // namespace

template <typename T, typename... Arguments>
std::shared_ptr<T> RVCaptureOpView::addComponent(unsigned shownBy, QPointF center, Arguments&&... arguments) {
    auto view = add<T>(std::forward<Arguments>(arguments)...);
    view->setCenter(center);
    components_.push_back({shownBy, view});
    return view;
}

RVCaptureOpView::RVCaptureOpView(const QRectF& frame) : RVOrientationView(frame) {
    grid_ = add<ui::ImageView>(Image::named("grid.png"));
    gradienter_ = add<RVGradienter>(bounds());
    detailPanel_ = add<camera::DetailPanel>();
    addControls();
    updateOrientationFrom(currentOrientation(), currentOrientation(), false);
    updateUI();
}

void RVCaptureOpView::addControls() {
    const QPointF bottomLeft(kTopLeft.x(), height() - kTopLeft.y());
    const QPointF topRight(width() - kRightMargin, kTopLeft.y());
    const QPointF bottomRight(topRight.x(), bottomLeft.y());

    addButton(kOpHome, bottomLeft, "captureHomeBtn.png")->onTap(this, [] { commands::leaveFor(RVSceneTag::Home); });
    flashFullButton_ =
        addChooser(kOpFlash, kBelowTopLeft, {"flashOff.png", "flashOn.png", "flashAuto.png", "flashTorch.png"});
    flashLiteButton_ = addChooser(kOpTorch, kBelowTopLeft, {"flashOff.png", "flashTorch.png"});
    frontFlashButton_ = addChooser(kOpFrontFlash, kBelowTopLeft, {"flashOff.png", "flashOn.png"});
    switchButton_ = addButton(kOpSwitchCamera, kTopLeft, "switchCameraBtn.png");
    switchButton_->onTap(this, [this] { switchAction(); });

    const auto random = addButton(kOpRandomEffect, topRight, "randomEffectBtn.png");
    random->onTap(this, [this] { randEffect(); });
    random->addGesture<ui::LongPressGesture>(this, [](ui::LongPressGesture& press) {
        if (press.state() == ui::LongPressGesture::State::Began)
            commands::clearEffect();
    });
    moreInfoButton_ =
        addChooser(kOpMoreInfo, topRight, {"moreOpen.png", "moreItem0.png", "moreItem1.png", "moreItem2.png"},
                   {"moreClose.png", "moreItem0On.png", "moreItem1On.png", "moreItem2On.png"});
    addLock(topRight);

    tsModeButton_ = addChooser(kOpTiltShiftShape, bottomRight,
                               {"tsClassicLIcon.png", "tsClassicPIcon.png", "tsCircleIcon.png", "tsRectIcon.png"});
    csModeButton_ = addChooser(kOpColorSplashMode, bottomRight, {"csKeepIcon.png", "csRemoveIcon.png"});
    selectButton_ = addComponent<RVSelectViewButton>(kOpEffectPicker | kOpEffectName, bottomRight, kPickerBounds);
    selectButton_->onTap(this, [this] { commands::openPicker(static_cast<int>(selectButton_->selectTarget())); });
}

std::shared_ptr<ui::Button> RVCaptureOpView::addButton(RVOpComponent component, QPointF center, const QString& icon) {
    auto button = addComponent<ui::Button>(component, center, QRectF(0, 0, kButtonWidth, kButtonWidth));
    button->setImage(Image::named(icon));
    return button;
}

std::shared_ptr<FanfoldButton> RVCaptureOpView::addChooser(RVOpComponent component, QPointF center,
                                                           const QStringList& icons, const QStringList& onIcons) {
    auto chooser =
        addComponent<FanfoldButton>(component, center, kButtonWidth, imagesNamed(icons), imagesNamed(onIcons));
    chooser->setStickDir(center.x() < width() / 2 ? FanfoldButton::Direction::Right : FanfoldButton::Direction::Left);
    chooser->setDelegate(this);
    return choosers_.emplace_back(chooser);
}

void RVCaptureOpView::addLock(QPointF center) {
    const auto lock = addComponent<ui::Button>(kOpColorSplashLock, center, kLockBounds);
    lock->onTap(this, [this] {
        settings().colorSplashLocked = !settings().colorSplashLocked;
        updateLockRing();
        base::notifications().post(kColorSplashLockStatusChanged);
    });
    lockRing_ = lock->add<ui::ImageView>(camera::rectAround(kLockBounds.center(), {kLockRingWidth, kLockRingWidth}));
    lockRing_->setContentMode(ui::ContentMode::Center);
    lockRing_->setBackgroundColor(palette::kScrim);
    lockRing_->setBorder(1, Qt::white);
    lockRing_->setCornerRadius(kLockRingWidth / 2);
}

void RVCaptureOpView::setComponentsMask(unsigned mask) {
    componentsMask_ = mask;
    updateButtonVisibility();
}

void RVCaptureOpView::updateUI() {
    hideFanfoldButtonList();
    updateButtonVisibility();
    updateUIMoreInfoUI();
    updateLockRing();
}

void RVCaptureOpView::updateButtonVisibility() {
    for (const auto& [shownBy, view] : components_)
        view->setHidden(!(componentsMask_ & shownBy));
    selectButton_->setSelectTarget(selectButton_->isHidden() ? RVSelectTarget::None : RVSelectTarget::Effects);
    selectButton_->setOnlyShowName(componentsMask_ & kOpEffectName);
    for (const auto& flash : {flashFullButton_, flashLiteButton_})
        flash->setCenter(switchButton_->isHidden() ? kTopLeft : kBelowTopLeft);
}

void RVCaptureOpView::updateUIMoreInfoUI() {
    const bool hasMenu = !moreInfoButton_->isHidden();
    grid_->setHidden(!(hasMenu && settings().showGrid));
    gradienter_->setWorking(hasMenu && settings().showGradienter);
    detailPanel_->setHidden(!(hasMenu && settings().showISO));
}

void RVCaptureOpView::updateLockRing() {
    lockRing_->setImage(Image::named(settings().colorSplashLocked ? "lockBtn.png" : "unlockBtn.png"));
}

void RVCaptureOpView::setFlashBtnState(int state) {
    flashFullButton_->setCurSelectedItem(state);
    flashLiteButton_->setCurSelectedItem(state == static_cast<int>(FlashChoice::Torch) ? 1 : 0);
}

void RVCaptureOpView::setTSMode(int shape) {
    tsModeButton_->changeSelectedItem(shape);
}

void RVCaptureOpView::setCSMode(int mode) {
    csModeButton_->changeSelectedItem(mode);
}

void RVCaptureOpView::setFrontFlashOn(bool on) {
    frontFlashButton_->changeSelectedItem(on ? 1 : 0);
}

void RVCaptureOpView::updateMoreInfoBtnStatus() {
    for (int item = 1; const auto setting : kInfoSettings)
        moreInfoButton_->setItemSelectedStatus(item++, settings().*setting);
}

void RVCaptureOpView::updateDetailInfo(const QVariantMap& info) {
    if (info.contains(kRMKImagePropertyDecolorSelected)) {
        settings().colorSplashColor = info.value(kRMKImagePropertyDecolorSelected).toUInt();
        lockRing_->setBackgroundColor(ringColor(settings().colorSplashColor));
    } else if (!info.isEmpty()) {
        detailPanel_->show(info);
    }
}

void RVCaptureOpView::setComponentsAlpha(double alpha) {
    if (alpha == 0)
        hideFanfoldButtonList();
    for (const Component& component : components_)
        component.view->setAlpha(alpha);
    grid_->setAlpha(alpha);
    gradienter_->setAlpha(alpha);
    detailPanel_->setAlpha(alpha);
}

void RVCaptureOpView::hideFanfoldButtonList() {
    for (const auto& chooser : choosers_)
        chooser->hideButtonList();
}

void RVCaptureOpView::switchAction() {
    switchButton_->setEnabled(false);
    base::performAfter(this, kSwitchPause, [this] { switchButton_->setEnabled(true); });
    commands::switchCamera();
}

void RVCaptureOpView::randEffect() {
    if (lastRandomEffectTime_ && base::now() - *lastRandomEffectTime_ < kRandomEffectPause)
        return;
    lastRandomEffectTime_ = base::now();
    commands::randomEffect();
}

void RVCaptureOpView::fanfoldButtonShowItems(FanfoldButton&, bool shown) {
    if (shown)
        base::notifications().post(kShowMoreInfoNotify);
}

void RVCaptureOpView::fanfoldButtonSelectedItemChanged(FanfoldButton& button, int item) {
    if (&button == flashFullButton_.get())
        commands::changeFlash(static_cast<FlashChoice>(item));
    else if (&button == flashLiteButton_.get())
        commands::changeFlash(item == 0 ? FlashChoice::Off : FlashChoice::Torch);
    else if (&button == frontFlashButton_.get())
        commands::changeFlash(item == 0 ? FlashChoice::FrontOff : FlashChoice::FrontOn);
    else if (&button == tsModeButton_.get())
        base::notifications().post(kTiltShiftModeChanged, nullptr, {{kChosenItemKey, item}});
    else if (&button == csModeButton_.get())
        base::notifications().post(kColorSplashModeChanged, nullptr, {{kChosenItemKey, item}});
}

void RVCaptureOpView::fanfoldButtonItemSelectedStatusChanged(FanfoldButton&, int position) {
    bool& setting = settings().*kInfoSettings.at(position);
    setting = !setting;
    updateUIMoreInfoUI();
}

void RVCaptureOpView::updateOrientationFrom(Orientation from, Orientation to, bool animated) {
    RVOrientationView::updateOrientationFrom(from, to, animated);
    const Placement placement = placementFor(to);
    selectButton_->setIsItemNameOnLeft(placement.isNameOnLeft);
    detailPanel_->setCenter(placement.detailPanel);
    gradienter_->setCenter(placement.level);

    common::updateOrientation(*detailPanel_, from, to, animated);
    for (const Component& component : components_) {
        if (auto* chooser = dynamic_cast<FanfoldButton*>(component.view.get()))
            chooser->updateOrientationFrom(from, to, animated);
        else
            common::updateOrientation(*component.view, from, to, animated);
    }
}
