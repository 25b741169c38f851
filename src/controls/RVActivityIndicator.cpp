#include "controls/RVActivityIndicator.h"

#include "platform/image/Palette.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace {

constexpr QSizeF kSize{170, 150};
constexpr double kMargin = 12;
constexpr double kSubMessageHeight = 44;
constexpr double kFadeDuration = 0.4;
constexpr double kHideDelay = 0.6;

Weak<RVActivityIndicator> current;

}  // namespace

RVActivityIndicator& RVActivityIndicator::currentIndicator() {
    if (!current) {
        // The window holds it from the start, so that the reference stays good.
        ui::View& overlay = ui::Application::instance().keyWindow()->overlay();
        ui::withoutAnimation([&] { current = overlay.add<RVActivityIndicator>(); });
    }
    return *current.get();
}

RVActivityIndicator::RVActivityIndicator()
    : View({{}, kSize}), spinner_(add<ui::Spinner>(ui::Spinner::Size::Large)), centerLabel_(add<ui::Label>()),
      subLabel_(add<ui::Label>()) {
    setBackgroundColor({palette::kPanel.red(), palette::kPanel.green(), palette::kPanel.blue(), 235});
    setCornerRadius(16);
    setBorder(1, palette::kLine);
    setUserInteractionEnabled(false);
    setAutoresizing(ui::kFlexibleMargins);
    setAlpha(0);
    centerLabel_->setFont(ui::boldFont(36));
    centerLabel_->setMinimumScale(0.35);
    centerLabel_->setNumberOfLines(0);
    centerLabel_->setAlignment(Qt::AlignHCenter);
    subLabel_->setFont(ui::boldFont(15));
    subLabel_->setNumberOfLines(2);
    subLabel_->setAlignment(Qt::AlignHCenter);
}

void RVActivityIndicator::displayActivity(const QString& message) {
    setCenterMessage({});
    setSubMessage(message);
    spinner_->start();
    show();
}

void RVActivityIndicator::displayCompleted(const QString& message) {
    setCenterMessage(QStringLiteral("✓"));
    setSubMessage(message);
    show();
    hideAfterDelay();
}

void RVActivityIndicator::setCenterMessage(const QString& message) {
    centerLabel_->setText(message);
    if (!message.isEmpty())
        spinner_->stop();
}

void RVActivityIndicator::setSubMessage(const QString& message) {
    subLabel_->setText(message);
    setNeedsLayout();
}

void RVActivityIndicator::show() {
    hideTimer_.stop();
    removeAllAnimations();
    ui::withoutAnimation([this] {
        setCenter(superview()->bounds().center());
        setAlpha(1);
    });
    superview()->bringSubviewToFront(*this);
}

void RVActivityIndicator::hide() {
    ui::animate(kFadeDuration, [this] { setAlpha(0); });
    hideTimer_.start(kFadeDuration, [this] {
        current = nullptr;
        removeFromSuperview();
    });
}

void RVActivityIndicator::hideAfterDelay() {
    hideTimer_.start(kHideDelay, [this] { hide(); });
}

void RVActivityIndicator::layoutSubviews() {
    QRectF rest = bounds().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    subLabel_->setFrame(rest.adjusted(0, rest.height() - kSubMessageHeight, 0, 0));
    if (!subLabel_->text().isEmpty())
        rest.setBottom(subLabel_->frame().top() + kMargin);
    spinner_->setCenter(rest.center());
    centerLabel_->setFrame(rest);
}
