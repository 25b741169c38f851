#include "platform/ui/Bars.h"

#include "platform/image/Palette.h"

namespace ui {
namespace {

constexpr double kEdgeMargin = 8;
constexpr double kItemGap = 10;
constexpr double kButtonHeight = 30;
constexpr double kTitlePadding = 14;

/// Places the views one after another from `x`, in a direction, and returns where the next would start.
double placeInRow(const BarItems& items, double x, double direction, double middle, double flexibleWidth = 0) {
    for (const auto& item : items) {
        const double width = item ? item->frame().width() : flexibleWidth;
        if (item)
            item->setCenter({x + direction * width / 2, middle});
        x += direction * (width + (item ? kItemGap : 0));
    }
    return x;
}

}  // namespace

std::shared_ptr<View> fixedSpace(double width) {
    return std::make_shared<PassThroughView>(QRectF(0, 0, std::max(0.0, width - kItemGap), 1));
}

std::shared_ptr<Button> makeBarButton(const QString& title, base::Owner owner, std::function<void()> action) {
    const QFont font = boldFont(14);
    auto button =
        std::make_shared<Button>(QRectF(0, 0, textSize(title, font).width() + 2 * kTitlePadding, kButtonHeight));
    button->setFont(font);
    button->setTitle(title);
    button->setBackgroundColor(palette::kRaised);
    button->setCornerRadius(8);
    button->onTap(std::move(owner), std::move(action));
    return button;
}

std::shared_ptr<Button> makeBarButton(const image::Image& icon, base::Owner owner, std::function<void()> action) {
    auto button = std::make_shared<Button>(QRectF(0, 0, std::max(icon.size().width(), kBarHeight), kBarHeight));
    button->setImage(icon);
    button->onTap(std::move(owner), std::move(action));
    return button;
}

void NavigationItem::setTitle(const QString& title) {
    title_ = title;
    changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    changed();
}

void NavigationItem::setLeftItems(BarItems items) {
    std::erase(items, nullptr);
    leftItems_ = std::move(items);
    changed();
}

void NavigationItem::setRightItems(BarItems items) {
    std::erase(items, nullptr);
    rightItems_ = std::move(items);
    changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    hidesBackButton_ = hides;
    changed();
}

void NavigationItem::setToolbarItems(BarItems items) {
    toolbarItems_ = std::move(items);
    changed();
}

Bar::Bar(const QRectF& frame) : View(frame) {
    setBackgroundColor(palette::kPanel);
}

void Bar::setBackgroundImage(const image::Image& image) {
    setContents(image);
    setTranslucent(translucent_);
}

void Bar::setTranslucent(bool translucent) {
    translucent_ = translucent;
    setBackgroundColor(!translucent ? palette::kPanel : contents() ? QColor(Qt::transparent) : palette::kScrim);
    if (superview())
        superview()->setNeedsLayout();
}

void Bar::showItems(BarItems items) {
    std::erase(items, nullptr);
    for (const auto& old : std::exchange(shown_, items)) {
        if (old->superview() == this && std::ranges::count(items, old) == 0)
            old->removeFromSuperview();
    }
    for (const auto& item : items)
        addSubview(item);
    setNeedsLayout();
}

void Toolbar::setItems(BarItems items) {
    items_ = std::move(items);
    showItems(items_);
}

void Toolbar::layoutSubviews() {
    const double taken = placeInRow(items_, 0, 1, height() / 2) - kItemGap;
    const auto spaces = std::max<ptrdiff_t>(1, std::ranges::count(items_, nullptr));
    placeInRow(items_, kEdgeMargin, 1, height() / 2, std::max(0.0, width() - 2 * kEdgeMargin - taken) / double(spaces));
}

NavigationBar::NavigationBar(const QRectF& frame) : Bar(frame), titleLabel_(add<Label>()) {
    titleLabel_->setFont(boldFont(18));
    titleLabel_->setAlignment(Qt::AlignHCenter);
}

void NavigationBar::show(const NavigationItem& item, std::shared_ptr<View> back) {
    left_ = item.leftItems();
    if (left_.empty() && back && !item.hidesBackButton())
        left_.push_back(std::move(back));
    right_ = item.rightItems();
    titleView_ = item.titleView();
    titleLabel_->setText(titleView_ ? QString() : item.title());

    BarItems all{titleView_};
    all.insert(all.end(), left_.begin(), left_.end());
    all.insert(all.end(), right_.begin(), right_.end());
    showItems(std::move(all));
}

void NavigationBar::layoutSubviews() {
    const double leftEnd = placeInRow(left_, kEdgeMargin, 1, height() / 2);
    const double rightEnd = placeInRow(right_, width() - kEdgeMargin, -1, height() / 2);
    const double margin = std::min(std::max(leftEnd, width() - rightEnd), width() / 2);
    titleLabel_->setFrame(bounds().adjusted(margin, 0, -margin, 0));
    if (titleView_)
        titleView_->setCenter(bounds().center());
}

}  // namespace ui
