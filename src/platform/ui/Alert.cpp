#include "platform/ui/Alert.h"

#include "platform/image/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"

#include <numeric>

namespace ui {
namespace {

constexpr double kWidth = 360;
constexpr double kPadding = 22;
constexpr double kInnerWidth = kWidth - 2 * kPadding;
constexpr double kGap = 10;
constexpr double kButtonHeight = 44;
constexpr double kTallestText = 420;

QStringList joined(const QString& first, QStringList middle, const QString& last) {
    if (!first.isEmpty())
        middle.prepend(first);
    if (!last.isEmpty())
        middle.append(last);
    return middle;
}

/// Returns where the next thing goes.
double addText(View& card, double y, const QString& text, const QFont& font, const QColor& color) {
    if (text.isEmpty())
        return y;
    const double height = std::min(kTallestText, textSize(text, font, kInnerWidth).height());
    const auto label = card.add<Label>(QRectF(kPadding, y, kInnerWidth, height), text);
    label->setFont(font);
    label->setTextColor(color);
    label->setAlignment(Qt::AlignHCenter);
    label->setNumberOfLines(0);
    return y + height + kGap;
}

}  // namespace

Dialog::Dialog(QString title, QString message, QStringList buttons, int cancelIndex, int destructiveIndex)
    : title_(std::move(title)), message_(std::move(message)), buttons_(std::move(buttons)), cancelIndex_(cancelIndex),
      destructiveIndex_(destructiveIndex) {}

void Dialog::show(base::Owner owner, Handler handler) {
    if (handler)
        handler_ = base::tied(std::move(owner), std::move(handler));
    if (subviews().empty())
        withoutAnimation([this] { build(); });
    panels::showInOverlay(retained(this), true);
}

void Dialog::build() {
    setFrame({0, 0, 2 * kWidth, 1024});
    setAutoresizing(kFlexibleSize);
    const auto backdrop = panels::makeBackdrop(bounds());
    backdrop->setUserInteractionEnabled(false);
    addSubview(backdrop);

    const auto card = panels::addCard(*this, {kWidth, 0});
    double y = addText(*card, kPadding, title_, boldFont(18), palette::kText);
    y = addText(*card, y, message_, font(15), title_.isEmpty() ? palette::kText : palette::kMuted);
    if (y > kPadding)
        y += kGap;

    if (asksOneThing_ && buttons_.size() == 2) {
        const double half = (kInnerWidth - kGap) / 2;
        for (const int index : {0, 1})
            addButton(*card, index, {kPadding + index * (half + kGap), y, half, kButtonHeight});
        y += kButtonHeight + kGap;
    } else {
        std::vector<int> order(buttons_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_partition(order.begin(), order.end(), [this](int index) { return index != cancelIndex_; });
        for (const int index : order) {
            addButton(*card, index, {kPadding, y, kInnerWidth, kButtonHeight});
            y += kButtonHeight + kGap;
        }
    }
    card->setBounds({0, 0, kWidth, y - kGap + kPadding});
}

void Dialog::addButton(View& card, int index, const QRectF& frame) {
    const bool primary = asksOneThing_ && buttons_.size() <= 2 && index == buttons_.size() - 1;
    const auto button = card.add<Button>(frame);
    button->setFont(boldFont(16));
    button->setTitle(buttons_[index]);
    button->setTitleColor(primary ? palette::kOnAccent : palette::kText);
    button->setContentInsets({8, 0, 8, 0});
    button->setBackgroundColor(index == destructiveIndex_ ? palette::kDanger
                               : primary                  ? palette::kAccent
                                                          : palette::kRaised);
    button->setCornerRadius(10);
    button->onTap(this, [this, index] { choose(index); });
}

void Dialog::choose(int button) {
    const auto self = retained(this);
    const Handler handler = std::exchange(handler_, nullptr);
    dismiss();
    if (handler)
        handler(button);
}

void Dialog::dismiss(bool animated) {
    handler_ = nullptr;
    panels::fadeOut(*this, animated);
}

Alert::Alert(const QString& title, const QString& message, const QString& cancelButton, const QStringList& otherButtons)
    : Dialog(title, message, joined(cancelButton, otherButtons, {}), cancelButton.isEmpty() ? -1 : 0, -1) {}

ActionSheet::ActionSheet(const QString& title, const QString& cancelButton, const QString& destructiveButton,
                         const QStringList& otherButtons)
    : Dialog({}, title, joined(destructiveButton, otherButtons, cancelButton),
             cancelButton.isEmpty() ? -1 : static_cast<int>(joined(destructiveButton, otherButtons, {}).size()),
             destructiveButton.isEmpty() ? -1 : 0) {
    asksOneThing_ = false;
}

void ActionSheet::touchesEnded(const Touches& touches) {
    if (touches.front()->view.get() == this)
        choose(cancelButtonIndex());
}

std::shared_ptr<Alert> showAlert(const QString& title, const QString& message, const QString& cancelButton,
                                 const QStringList& otherButtons, base::Owner owner, Dialog::Handler handler) {
    auto alert = std::make_shared<Alert>(title, message, cancelButton, otherButtons);
    alert->show(std::move(owner), std::move(handler));
    return alert;
}

}  // namespace ui
