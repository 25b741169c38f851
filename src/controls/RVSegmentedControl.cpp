#include "controls/RVSegmentedControl.h"

#include "platform/image/Palette.h"

namespace {

constexpr double kTitlePadding = 30;
constexpr double kWidestItem = 150;
constexpr double kSelectionInset = 2;

}  // namespace

RVSegmentedControl::RVSegmentedControl(const QStringList& items, QSizeF itemSize)
    : itemSize_(itemSize), selection_(add<ui::View>()) {
    setBackgroundColor(palette::kRaised);
    setCornerRadius(itemSize.height() / 2);
    selection_->setBackgroundColor(palette::kAccent);
    selection_->setCornerRadius(itemSize.height() / 2);
    for (int index = 0; index < items.size(); ++index) {
        const auto& item = items_.emplace_back(add<ui::Button>());
        item->setTitle(items[index]);
        item->setFont(ui::boldFont(14));
        item->setTitleColor(palette::kOnAccent, ui::Button::kSelected);
        item->onTap(this, [this, index] { setCurIndex(index, true); });
    }
    placeItems();
}

void RVSegmentedControl::setCurIndex(int index, bool animated) {
    if (index == index_ || index < 0 || index >= std::ssize(items_))
        return;
    index_ = index;
    ui::animateIf(animated, 0.2, [this] { placeItems(); });
    send(kValueChanged);
}

void RVSegmentedControl::setSubItemsTitleFont(const QFont& font) {
    double widest = 0;
    for (const auto& item : items_) {
        item->setFont(font);
        widest = std::max(widest, ui::textSize(item->title(), font).width());
    }
    itemSize_.setWidth(std::min(widest + kTitlePadding, kWidestItem));
    placeItems();
}

void RVSegmentedControl::setSubItemsTitleColor(const QColor& color) {
    for (const auto& item : items_)
        item->setTitleColor(color);
}

void RVSegmentedControl::placeItems() {
    const auto placeOf = [this](int index) { return QRectF({index * itemSize_.width(), 0}, itemSize_); };
    const auto count = static_cast<int>(items_.size());
    setBounds({0, 0, count * itemSize_.width(), itemSize_.height()});
    for (int index = 0; index < count; ++index) {
        items_[index]->setFrame(placeOf(index));
        items_[index]->setSelected(index == index_);
    }
    selection_->setFrame(
        placeOf(index_).adjusted(kSelectionInset, kSelectionInset, -kSelectionInset, -kSelectionInset));
}
