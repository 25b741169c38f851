#include "controls/RVTipView.h"

namespace {

constexpr double kFadeDuration = 0.3;
constexpr double kWidest = 300;
constexpr QMarginsF kPadding{15, 10, 15, 10};

}  // namespace

RVTipView::RVTipView() : View({0, 0, 100, 30}), label_(add<ui::Label>()) {
    setBorder(2, Qt::gray);
    setCornerRadius(6);
    setBackgroundColor({0, 0, 0, 153});
    setUserInteractionEnabled(false);
    setAutoresizing(ui::kFlexibleMargins);
    label_->setFont(ui::boldFont(20));
    label_->setAlignment(Qt::AlignHCenter);
    label_->setNumberOfLines(0);
    label_->setTextShadow(Qt::black, {1, 1});
}

void RVTipView::setText(const QString& text) {
    label_->setText(text);
    const QSizeF textSize = ui::textSize(text, label_->font(), kWidest - kPadding.left() - kPadding.right());
    setBounds({{}, textSize.grownBy(kPadding)});
    label_->setFrame(bounds() - kPadding);
}

void RVTipView::show(const QString& text) {
    setText(text);
    show();
}

void RVTipView::show() {
    if (!host_)
        return;
    // A message that comes while another is up takes over its time: what was due for the other is called off.
    dismissTimer_.stop();
    const int message = ++message_;
    setCenter(host_->bounds().center());
    host_->addSubview(retained(this));
    setAlpha(0);
    ui::animate(
        kFadeDuration, [this] { setAlpha(1); }, base::tied(this, [this, message](bool) {
            if (message == message_)
                dismissTimer_.start(duration_, [this] { dissmiss(); });
        }));
}

void RVTipView::dissmiss() {
    dismissTimer_.stop();
    const int message = message_;
    const auto leave = [this, message](bool) {
        if (message != message_)
            return;  // shown again while it faded
        delegate_.notify(&RVTipViewDelegate::tipViewWillDissmiss);
        removeFromSuperview();
    };
    ui::animate(
        kFadeDuration, [this] { setAlpha(0); }, base::tied(this, leave));
}
