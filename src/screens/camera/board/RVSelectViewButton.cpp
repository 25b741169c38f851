#include "screens/camera/board/RVSelectViewButton.h"

#include "controls/RVFullShadowLabel.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/BoardNotifications.h"
#include "screens/camera/board/Decor.h"

namespace {

// How far the name reaches into the view, beside the icon and in its place.
constexpr double kNameOverlap = 5;
constexpr double kNameOnlyOverlap = 25;
constexpr double kPlateHeight = 44;
constexpr double kPlatePadding = 18;

QString iconFor(RVSelectTarget target) {
    switch (target) {
    case RVSelectTarget::Effects: return "effectSelectBtn.png";
    case RVSelectTarget::Booth: return "boothSelectBtn.png";
    case RVSelectTarget::TiltShiftShapes: return "tsSelectBtn.png";
    case RVSelectTarget::None: break;
    }
    return {};
}

}  // namespace

RVSelectViewButton::RVSelectViewButton(const QRectF& frame)
    : View(frame), plate_(camera::addPlate(*this, {}, kPlateHeight / 2)), button_(add<ui::Button>()),
      nameLabel_(add<RVFullShadowLabel>()) {
    button_->setImage(image::Image::named(iconFor(RVSelectTarget::Effects)));
    button_->addGesture<ui::LongPressGesture>(this, [](ui::LongPressGesture& press) {
        if (press.state() == ui::LongPressGesture::State::Began)
            camera::commands::clearEffect();
    });
    nameLabel_->setFont(ui::boldFont(18));
    nameLabel_->setTextShadow(QColor::fromRgbF(0, 0, 0, 0.1f));
    base::notifications().addObserver(this, kItemNameChangeNotification, [this](const base::Notification& change) {
        nameLabel_->setText(localized(change.userInfo.value(kItemNameKey).toString()));
        arrange();
    });
    arrange();
}

void RVSelectViewButton::onTap(base::Owner owner, std::function<void()> action) {
    button_->onTap(std::move(owner), std::move(action));
}

void RVSelectViewButton::setSelectTarget(RVSelectTarget target) {
    selectTarget_ = target;
    if (const QString icon = iconFor(target); !icon.isEmpty())
        button_->setImage(image::Image::named(icon));
}

void RVSelectViewButton::setIsItemNameOnLeft(bool onLeft) {
    isItemNameOnLeft_ = onLeft;
    arrange();
}

void RVSelectViewButton::setOnlyShowName(bool onlyName) {
    button_->setHidden(onlyName);
    arrange();
}

bool RVSelectViewButton::pointInside(QPointF point) const {
    return !button_->isHidden() && button_->frame().contains(point);
}

void RVSelectViewButton::arrange() {
    const bool hasIcon = !button_->isHidden();
    const double overlap = hasIcon ? kNameOverlap : kNameOnlyOverlap;
    const double nameWidth = nameLabel_->text().isEmpty() ? 0 : nameLabel_->sizeThatFits({}).width();
    const QRectF name(isItemNameOnLeft_ ? overlap - nameWidth : width() - overlap, 0, nameWidth, height());

    QRectF plate;
    if (hasIcon)
        plate = camera::rectAround(bounds().center(), {kPlateHeight, kPlateHeight});
    if (nameWidth > 0)
        plate |= camera::rectAround(name.center(), {nameWidth + 2 * kPlatePadding, kPlateHeight});

    // Name and icon look like one button, so all of it takes the tap.
    const QRectF target = bounds() | plate;
    ui::withoutAnimation([&] {
        nameLabel_->setFrame(name);
        plate_->setFrame(plate);
        button_->setFrame(target);
        button_->setImageInsets({-target.left(), 0, target.right() - width(), 0});
    });
}
