#include "screens/support/QFContactViewController.h"

#include "platform/base/Localization.h"
#include "platform/image/Palette.h"
#include "platform/ui/NavigationController.h"

namespace {

std::shared_ptr<ui::Button> makeItem(const QString& art, QSizeF size) {
    auto button = std::make_shared<ui::Button>(QRectF({}, size));
    button->setBackgroundImage(image::Image::named(art));
    button->setBackgroundImage(image::Image::named(art + "_selected"), ui::Button::kHighlighted);
    return button;
}

}  // namespace

QFContactViewController::QFContactViewController(QString contact) : contact_(std::move(contact)) {
    setTitle(localized("Fill in the Contact1"));
}

void QFContactViewController::viewDidLoad() {
    view()->setBackgroundColor({238, 238, 238});
    textView_ = view()->add<ui::TextView>(QRectF(20, 20, view()->width() - 40, 120));
    textView_->setAutoresizing(ui::kFlexibleWidth);
    textView_->setTextColor(palette::kGround);
    textView_->setText(contact_.isEmpty() ? localized("Fill in the Contact2") : contact_);
    if (contact_.isEmpty())
        textView_->setSelectedRange({0, static_cast<int>(textView_->text().size())});

    const auto cancel = makeItem("item_cancel", {22, 24});
    cancel->onTap(this, [this] { backToPrevious(); });
    navigationItem().setLeftItem(cancel);
    const auto save = makeItem("item_ok", {27, 20});
    save->onTap(this, [this] {
        updateContactInfo(textView_->text());
        backToPrevious();
    });
    navigationItem().setRightItem(save);
}

void QFContactViewController::backToPrevious() {
    if (ui::NavigationController* navigation = navigationController())
        navigation->pop();
}
