#include "screens/support/QFFeedbackViewController.h"

#include "controls/BarButtons.h"
#include "controls/RVActivityIndicator.h"
#include "platform/base/Localization.h"
#include "platform/base/UserDefaults.h"
#include "platform/device/SettingsFile.h"
#include "platform/image/Palette.h"
#include "platform/net/FeedbackClient.h"
#include "platform/ui/NavigationController.h"

namespace {

const QString kContactKey = QStringLiteral("Contact");
const QString kContentKey = QStringLiteral("Content");
constexpr int kLongestText = 255;
constexpr double kBackPadding = 25;
constexpr QSizeF kFormSize{540, 576};
constexpr double kMargin = 30;
constexpr double kWidth = kFormSize.width() - 2 * kMargin;

void addCaption(ui::View& form, double y, const QString& text) {
    const auto label = form.add<ui::Label>(QRectF(kMargin, y, kWidth, 24), text);
    label->setFont(ui::font(15));
    label->setTextColor(palette::kMuted);
}

void dressAsPaper(ui::TextInput& input) {
    input.setBackgroundColor(Qt::white);
    input.setTextColor(palette::kGround);
    input.setCornerRadius(5);
    input.setFont(ui::font(16));
}

}  // namespace

QFFeedbackViewController::QFFeedbackViewController() {
    net::FeedbackClient::shared().setService(device::services().text("feedback", "address"),
                                             device::services().text("feedback", "key"));
    setTitle(localized("Feedback"));
    navigationItem().setLeftItem(controls::makeBackButton(
        localized("Back"), this, [this] { dismiss(); }, kBackPadding));
}

void QFFeedbackViewController::presentFrom(ui::ViewController& screen) {
    const auto sheet = std::make_shared<ui::NavigationController>(std::make_shared<QFFeedbackViewController>());
    sheet->navigationBar().setBackgroundImage(image::Image::named("navigationBar.png"));
    sheet->setModalStyle(ModalStyle::FormSheet);
    screen.present(sheet);
}

void QFFeedbackViewController::viewDidLoad() {
    ui::View& form = *view();
    form.setBackgroundPattern(image::Image::named("messages_tableview_background"));
    tip_ = std::make_shared<RVTipView>();
    tip_->setSuperView(&form);
    tip_->setFont(ui::boldFont(18));
    tip_->setDuration(2);

    const auto& defaults = base::UserDefaults::standard();
    addCaption(form, 28, localized("Please leave your email address:"));
    contaclTextField_ = form.add<ui::TextField>(QRectF(kMargin, 58, kWidth, 40));
    contaclTextField_->useBoxedStyle();
    dressAsPaper(*contaclTextField_);
    contaclTextField_->setText(defaults.value(kContactKey).toString());
    contaclTextField_->setDelegate(this);

    addCaption(form, 122, localized("Please input your suggestions here:"));
    suggestionTextView_ = form.add<ui::TextView>(QRectF(kMargin, 152, kWidth, 290));
    dressAsPaper(*suggestionTextView_);
    suggestionTextView_->setText(defaults.value(kContentKey).toString());
    suggestionTextView_->setDelegate(this);

    numberLabel_ = form.add<ui::Label>(QRectF(kMargin, 448, kWidth, 22));
    numberLabel_->setFont(ui::font(14));
    numberLabel_->setTextColor(palette::kMuted);
    numberLabel_->setAlignment(Qt::AlignRight);
    showLength();

    const auto send = form.add<ui::Button>(QRectF(kMargin, 498, kWidth, 48));
    send->setTitle(localized("Send"));
    send->setFont(ui::boldFont(17));
    send->setTitleColor(palette::kOnAccent);
    send->setBackgroundImage(image::Image::named("send.png").stretchable(10, 0));
    send->onTap(this, [this] { sendFeedback(); });
}

bool QFFeedbackViewController::textShouldChange(ui::TextInput& input, ui::TextRange range, const QString& replacement) {
    if (input.text().size() - range.length + replacement.size() <= kLongestText)
        return true;
    if (input.text().size() > kLongestText) {
        input.setText(input.text().left(kLongestText));
        showLength();
    }
    return false;
}

void QFFeedbackViewController::showLength() {
    const auto length = suggestionTextView_->text().size();
    numberLabel_->setText(length > 0 ? QString::number(length) : QString());
}

void QFFeedbackViewController::sendFeedback() {
    view()->endEditing();
    if (suggestionTextView_->text().isEmpty() || sending_)
        return;
    sending_ = true;
    RVActivityIndicator::currentIndicator().displayActivity();
    QVariantMap post{{"content", suggestionTextView_->text()}};
    if (const QString contact = contaclTextField_->text(); !contact.isEmpty()) {
        base::UserDefaults::standard().setValue(kContactKey, contact);
        post.insert("contact", QVariantMap{{"plain", contact}});
    }
    net::FeedbackClient::shared().post(post, base::tied(this, [this](bool sent) { postFinished(sent); }));
}

void QFFeedbackViewController::postFinished(bool sent) {
    sending_ = false;
    RVActivityIndicator::currentIndicator().hide();
    base::UserDefaults::standard().setValue(kContentKey, sent ? QVariant() : suggestionTextView_->text());
    view()->setUserInteractionEnabled(!sent);
    tip_->setDelegate(sent ? this : nullptr);
    // Each sentence on a line of its own: side by side, the English ones would run together as "sent!Many".
    tip_->show(sent ? localized("Feedback has been sent!") + '\n' + localized("Many thanks for your great support!")
                    : localized("A network error has occurred."));
}

void QFFeedbackViewController::viewDidDisappear(bool) {
    // The result of a post under way will reach nobody.
    if (sending_)
        RVActivityIndicator::currentIndicator().hide();
}
