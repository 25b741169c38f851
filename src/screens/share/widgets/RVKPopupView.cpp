#include "screens/share/widgets/RVKPopupView.h"

#include "screens/share/widgets/Overlay.h"

namespace {

struct BounceStep {
    double duration;
    double scale;
};

constexpr std::array kBounce{BounceStep{0.3, 1.1}, BounceStep{0.15, 0.9}, BounceStep{0.15, 1}};
constexpr double kBounceDuration = 0.6;
constexpr double kFadeDuration = 0.3;

/// Dims the window, and keeps the popup in its middle and in its shape.
class BackView final : public ui::View {
    void layoutSubviews() override {
        for (const auto& popup : subviews()) {
            const bool crosswise = (width() > height()) != (popup->width() > popup->height());
            if (crosswise)
                popup->setBounds({{}, popup->size().transposed()});
            popup->setCenter(bounds().center());
        }
    }
};

}  // namespace

RVKPopupView::RVKPopupView(QSizeF size)
    : View({{}, size}), dismissControl_(add<ui::Control>()),
      backgroundImageView_(add<ui::ImageView>(image::Image::named("RVKPublic_PopBG.png").stretchable(20, 50))) {
    backgroundImageView_->setUserInteractionEnabled(true);
    dismissControl_->onTap(this, [this] { dismiss(); });

    const auto closeBtn = add<ui::Button>(QRectF(-2.5, 10, 30, 30));
    closeBtn->setImage(image::Image::named("closeLogin.png"));
    closeBtn->onTap(this, [this] { dismiss(); });
}

void RVKPopupView::layoutSubviews() {
    dismissControl_->setFrame(bounds());
    backgroundImageView_->setFrame(bounds().adjusted(3.5, 16, -3.5, -16));
}

double RVKPopupView::delayBeforeClosing() const {
    return showAnimationStopped_ ? 0 : kBounceDuration;
}

void RVKPopupView::show() {
    viewWillAppear();
    const auto backView = std::make_shared<BackView>();
    backView->setBackgroundColor({0, 0, 0, 128});
    backView->addSubview(retained(this));
    share::coverWindow(backView);
    backView_ = backView;

    setTransform(ui::scaling(0.001));
    bounce(0);
}

void RVKPopupView::bounce(std::size_t step) {
    if (step == kBounce.size()) {
        showAnimationStopped_ = true;
        if (!closing_)
            viewDidAppear();
        return;
    }
    ui::animate(
        kBounce[step].duration, [&] { setTransform(ui::scaling(kBounce[step].scale)); },
        base::tied(this, [this, step](bool) { bounce(step + 1); }));
}

void RVKPopupView::dismiss(bool animated) {
    const auto self = retained(this);
    if (closing_ || (delegate_ && !delegate_->rvkpopupViewshouldClose(*this)))
        return;
    closing_ = true;
    viewWillDismiss();
    delegate_.notify(&RVKPopupViewDelegate::rvkpopupViewWillClose, *this);
    if (!animated || !backView_)
        return leaveWindow();
    ui::animate(
        kFadeDuration, [this] { backView_->setAlpha(0); }, base::tied(this, [this](bool) { leaveWindow(); }));
}

void RVKPopupView::leaveWindow() {
    backView_.notify(&View::removeFromSuperview);
    removeAllAnimations();
    removeFromSuperview();
    delegate_.notify(&RVKPopupViewDelegate::rvkpopupViewDidClose, *this);
}
