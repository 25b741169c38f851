#include "screens/collage/RVPopupButton.h"

#include "common/ImageTools.h"
#include "platform/base/NotificationCenter.h"

#include <numbers>

namespace {

constexpr double kButtonSide = 42;
constexpr QRectF kButtonBounds{0, 0, kButtonSide, kButtonSide};
/// An item swells to this much of its size before it settles.
constexpr QSizeF kOvershoot{1.1, 1.2};
constexpr double kRadius = 90;
/// From the nail to the far side of an item.
constexpr double kReach = kRadius + kButtonSide / 2;
constexpr double kNailMargin = kButtonSide / 2 + 3;
constexpr double kQuarterTurn = std::numbers::pi / 2;

constexpr double kTurnTime = 0.4;
constexpr double kFlightTime = 0.3;
constexpr double kSettleTime = 0.1;
constexpr double kStagger = 0.05;

void dress(ui::Button& button, const QString& icon, const QString& background) {
    button.setImage(rvImageNamed(icon));
    button.setBackgroundImage(rvImageNamed(background + ".png"));
    button.setBackgroundImage(rvImageNamed(background + "On.png"), ui::Button::kHighlighted);
    button.setAlpha(0);
}

}  // namespace

RVPopupButton::Placement RVPopupButton::placementFor(QPointF wanted, QSizeF room) {
    const double spareRight = room.width() - wanted.x() - kReach;
    const double spareLeft = wanted.x() - kReach;
    const double spareUp = wanted.y() - kReach;
    const double spareDown = room.height() - wanted.y() - kReach;
    const bool fits = (spareRight > 0 || spareLeft > 0) && (spareUp > 0 || spareDown > 0);
    const bool left = fits ? spareRight <= 0 : std::abs(spareLeft) < std::abs(spareRight);
    const bool up = fits ? spareUp > 0 : std::abs(spareUp) < std::abs(spareDown);

    const auto inside = [](double value, double length) {
        return std::min(std::max(value, kNailMargin), length - kNailMargin);
    };
    using enum Direction;
    return {{inside(wanted.x(), room.width()), inside(wanted.y(), room.height())},
            left ? (up ? UpLeft : LeftDown) : (up ? UpRight : RightDown)};
}

QPointF RVPopupButton::itemOffset(Direction direction, int index, int count) {
    using enum Direction;
    const double start = direction == RightDown || direction == LeftDown ? kQuarterTurn : 0;
    const double angle = start + (count > 1 ? kQuarterTurn * index / (count - 1) : 0);
    const double side = direction == UpLeft || direction == LeftDown ? -1 : 1;
    return QPointF(side * std::sin(angle), -std::cos(angle)) * kRadius;
}

RVPopupButton::RVPopupButton(const QRectF& frame) : PassThroughView(frame), topButton_(add<ui::Button>(kButtonBounds)) {
    dress(*topButton_, "stitchEditPhotoBtn.png", "stitchEditPhotoPopbuttonBackground");
    topButton_->onTap(this, [this] { open_ ? shrink() : fanOut(); });
}

void RVPopupButton::addSubItem(const QString& icon, base::Owner owner, std::function<void()> action) {
    const auto& item = subItems_.emplace_back(add<ui::Button>(kButtonBounds));
    dress(*item, icon, "stitchEditPhotoBackground");
    item->onTap(std::move(owner), std::move(action));
}

void RVPopupButton::showSubItems(QPointF position) {
    const Placement placement = placementFor(position, size());
    direction_ = placement.direction;
    topButton_->setCenter(placement.nail);
    fanOut();
}

void RVPopupButton::fanOut() {
    open_ = true;
    folded_.stop();
    ui::animate(kTurnTime, [&] {
        topButton_->setAlpha(1);
        topButton_->setTransform(ui::rotation(1.5 * kQuarterTurn));
    });

    const int count = int(subItems_.size());
    for (int index = 0; index < count; ++index) {
        ui::Button& item = *subItems_[index];
        item.removeAllAnimations();
        item.setCenter(topButton_->center());
        item.setAlpha(0);
        const double delay = kStagger * index;
        ui::animate({.duration = kFlightTime, .delay = delay}, [&] {
            item.setCenter(topButton_->center() + itemOffset(direction_, index, count));
            item.setAlpha(1);
        });
        const auto swell = [](ui::Appearance& look, double progress) {
            constexpr double kTimes[] = {0, kFlightTime / (kFlightTime + kSettleTime), 1};
            constexpr double kWidths[] = {0, kOvershoot.width(), 1};
            constexpr double kHeights[] = {0, kOvershoot.height(), 1};
            look.transform.scale(ui::keyFrame(kWidths, progress, kTimes), ui::keyFrame(kHeights, progress, kTimes));
        };
        item.addAnimation("swell", {{.duration = kFlightTime + kSettleTime, .delay = delay}, swell});
    }
}

void RVPopupButton::shrink() {
    if (!std::exchange(open_, false))
        return;
    ui::animate(kTurnTime, [&] { topButton_->setTransform({}); });
    double delay = kStagger * double(subItems_.size());
    for (const auto& item : subItems_) {
        delay -= kStagger;
        ui::animate({.duration = kFlightTime, .delay = delay}, [&] {
            item->setCenter(topButton_->center());
            item->setAlpha(0);
        });
    }
    folded_.start(kFlightTime, [] { base::notifications().post(kPopupButtonCancelNotification); });
}
