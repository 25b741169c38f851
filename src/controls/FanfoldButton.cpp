#include "controls/FanfoldButton.h"

#include "common/ViewTools.h"
#include "platform/image/Palette.h"
#include "platform/ui/Button.h"

namespace {

constexpr double kGap = 8;
constexpr double kTrayMargin = 4;
constexpr double kSelectionRing = 2;
constexpr ui::Timing kFolding{.duration = 0.2, .curve = ui::Curve::EaseOut};

QPointF unitStep(FanfoldButton::Direction direction) {
    constexpr std::array<QPointF, 4> kSteps{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    return kSteps.at(static_cast<size_t>(direction));
}

}  // namespace

FanfoldButton::FanfoldButton(double buttonWidth, const std::vector<image::Image>& icons,
                             const std::vector<image::Image>& onIcons)
    : View({0, 0, buttonWidth, buttonWidth}), tray_(add<View>()), isMenu_(!onIcons.empty()) {
    tray_->setBackgroundColor(palette::kScrim);
    tray_->setCornerRadius(buttonWidth / 2 + kTrayMargin);
    for (size_t index = 0; index < icons.size(); ++index) {
        const auto& item = items_.emplace_back(add<ui::Button>(bounds()));
        item->setCornerRadius(buttonWidth / 2);
        item->setImage(icons[index]);
        if (isMenu_)
            item->setImage(onIcons.at(index), ui::Button::kSelected);
        item->onTap(this, [this, index] { itemTapped(static_cast<int>(index)); });
    }
    arrange();
}

void FanfoldButton::setStickDir(Direction direction) {
    direction_ = direction;
    arrange();
}

void FanfoldButton::setCurSelectedItem(int item) {
    selectedItem_ = std::clamp(item, 0, static_cast<int>(items_.size()) - 1);
    ui::withoutAnimation([this] { arrange(); });
}

void FanfoldButton::changeSelectedItem(int item) {
    const int old = selectedItem_;
    setCurSelectedItem(item);
    if (selectedItem_ != old)
        delegate_.notify(&FanfoldButtonDelegate::fanfoldButtonSelectedItemChanged, *this, selectedItem_);
}

void FanfoldButton::setItemSelectedStatus(int item, bool isSelected) {
    items_.at(item)->setSelected(isSelected);
}

void FanfoldButton::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    for (const auto& item : items_)
        common::updateOrientation(*item, from, to, animated);
}

bool FanfoldButton::pointInside(QPointF point) const {
    return tray_->frame().contains(point);
}

void FanfoldButton::itemTapped(int item) {
    if (!isOpen_) {
        setOpen(true);
    } else if (!isMenu_) {
        changeSelectedItem(item);
        setOpen(false);
    } else if (item == 0) {
        setOpen(false);
    } else {
        const bool wasOn = items_[item]->isSelected();
        delegate_.notify(&FanfoldButtonDelegate::fanfoldButtonItemSelectedStatusChanged, *this, item - 1);
        setItemSelectedStatus(item, !wasOn);
    }
}

void FanfoldButton::setOpen(bool open) {
    if (std::exchange(isOpen_, open) == open)
        return;
    if (isMenu_)
        setItemSelectedStatus(0, open);
    ui::animate(kFolding, [this] { arrange(); });
    delegate_.notify(&FanfoldButtonDelegate::fanfoldButtonShowItems, *this, open);
}

void FanfoldButton::arrange() {
    const QPointF step = unitStep(direction_) * (isOpen_ ? width() + kGap : 0);
    for (int index = 0; const auto& item : items_) {
        const bool isSelected = index == selectedItem_;
        item->setCenter(bounds().center() + step * index++);
        item->setAlpha(isOpen_ || isSelected ? 1 : 0);
        item->setBorder(isOpen_ && isSelected && !isMenu_ ? kSelectionRing : 0, palette::kAccent);
    }
    tray_->setFrame(
        bounds().united(items_.back()->frame()).adjusted(-kTrayMargin, -kTrayMargin, kTrayMargin, kTrayMargin));
    tray_->setAlpha(isOpen_ ? 1 : 0);
}
