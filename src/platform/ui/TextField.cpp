#include "platform/ui/TextField.h"

#include "platform/base/Localization.h"
#include "platform/image/Palette.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Glyph.h"

namespace ui {
namespace {

constexpr double kPadding = 8;

}  // namespace

TextField::TextField(const QRectF& frame) : TextInput(frame, false) {}

void TextField::useBoxedStyle() {
    setBackgroundColor(palette::kRaised);
    setCornerRadius(8);
    padding_ = kPadding;
    setNeedsLayout();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    if (const auto old = std::exchange(leftView_, view))
        old->removeFromSuperview();
    addSubview(std::move(view));
}

void TextField::setRightView(std::shared_ptr<View> view) {
    clears_ = false;
    if (const auto old = std::exchange(rightView_, view))
        old->removeFromSuperview();
    addSubview(std::move(view));
}

void TextField::addClearButton() {
    auto button = std::make_shared<Button>(QRectF(0, 0, 28, 28));
    button->setImage(glyphImage(Glyph::Clear));
    button->onTap(this, [this] { replaceRange({0, static_cast<int>(text().size())}, {}); });
    setRightView(std::move(button));
    clears_ = true;
    stateDidChange();
}

void TextField::stateDidChange() {
    if (clears_)
        rightView_->setHidden(text().isEmpty());
}

void TextField::layoutSubviews() {
    const QRectF inside = bounds().adjusted(padding_ / 2, 0, -padding_ / 2, 0);
    if (leftView_)
        leftView_->setFrame(placeContent(leftView_->size(), inside, ContentMode::Left));
    if (rightView_)
        rightView_->setFrame(placeContent(rightView_->size(), inside, ContentMode::Right));
    setInsets(
        {padding_ + (leftView_ ? leftView_->width() : 0), 0, padding_ + (rightView_ ? rightView_->width() : 0), 0});
}

SearchBar::SearchBar(const QRectF& frame)
    : View(frame), field_(add<TextField>()),
      cancelButton_(makeBarButton(localized("Cancel"), this, [this] { cancelled(); })) {
    setBackgroundColor(palette::kPanel);
    field_->useBoxedStyle();
    field_->setFont(font(15));
    field_->setLeftView(std::make_shared<ImageView>(glyphImage(Glyph::Search)));
    field_->addClearButton();
    addSubview(cancelButton_);
    setShowsCancelButton(false);
}

void SearchBar::setShowsCancelButton(bool shows) {
    cancelButton_->setHidden(!shows);
    setNeedsLayout();
}

void SearchBar::layoutSubviews() {
    QRectF inside = bounds().adjusted(kPadding, 6, -kPadding, -6);
    cancelButton_->setFrame(placeContent(cancelButton_->size(), inside, ContentMode::Right));
    if (!cancelButton_->isHidden())
        inside.setRight(cancelButton_->frame().left() - kPadding);
    field_->setFrame(inside);
}

}  // namespace ui
