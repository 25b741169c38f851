#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Label.h"

class RVTipViewDelegate {
public:
    virtual ~RVTipViewDelegate() = default;
    /// After the toast has faded out.
    virtual void tipViewWillDissmiss() {}
};

/// A toast: a short message that fades in at the middle of a view, stays a moment and fades out. It takes no touches.
/// A screen keeps one for all its messages; a new one replaces the one on show and gets its whole time.
class RVTipView : public ui::View {
public:
    RVTipView();

    /// The view on which it shows. Without one it shows nothing.
    void setSuperView(Weak<ui::View> host) { host_ = std::move(host); }
    /// How long it stays between its fades; half a second at first.
    void setDuration(double seconds) { duration_ = seconds; }
    void setDelegate(Weak<RVTipViewDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Before setText(), which fits the toast to the text.
    void setFont(const QFont& font) { label_->setFont(font); }
    void setText(const QString& text);

    void show();
    void show(const QString& text);
    void dissmiss();

private:
    std::shared_ptr<ui::Label> label_;
    Weak<ui::View> host_;
    double duration_ = 0.5;
    Weak<RVTipViewDelegate> delegate_;
    base::Timer dismissTimer_{this};
    /// Counts the messages shown, so that the fades of one that was replaced leave the next alone.
    int message_ = 0;
};
