#pragma once

#include "platform/ui/Button.h"

class RVKPopupView;

class RVKPopupViewDelegate {
public:
    virtual ~RVKPopupViewDelegate() = default;
    virtual bool rvkpopupViewshouldClose(RVKPopupView&) { return true; }
    virtual void rvkpopupViewWillClose(RVKPopupView&) {}
    /// It has left the window.
    virtual void rvkpopupViewDidClose(RVKPopupView&) {}
};

/// A framed panel with a close button, which bounces into the middle of the dimmed window. It is shown once, and
/// follows the window's turns: its longer side lies along the window's.
class RVKPopupView : public ui::View {
public:
    explicit RVKPopupView(QSizeF size);

    void setDelegate(Weak<RVKPopupViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void show();
    /// Does nothing when it is closing already.
    void dismiss(bool animated = true);

    bool showAnimationStopped() const { return showAnimationStopped_; }
    /// How long to put off closing it, so that it never closes while it bounces.
    double delayBeforeClosing() const;

protected:
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDismiss() {}

    void layoutSubviews() override;

private:
    void bounce(std::size_t step);
    void leaveWindow();

    Weak<RVKPopupViewDelegate> delegate_;
    /// It holds the popup while that is on show.
    Weak<View> backView_;
    std::shared_ptr<ui::Control> dismissControl_;
    std::shared_ptr<ui::ImageView> backgroundImageView_;
    bool showAnimationStopped_ = false;
    bool closing_ = false;
};
