#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/View.h"

namespace ui {

/// A view that follows one finger and reports what it does. Its touches go no further up the responder chain.
class Control : public View {
public:
    enum Event : unsigned {
        kTouchDown = 1,
        kTouchDragInside = 2,
        kTouchDragOutside = 4,
        kTouchDragEnter = 8,
        kTouchDragExit = 16,
        kTouchUpInside = 32,
        kTouchUpOutside = 64,
        kTouchCancel = 128,
        kValueChanged = 256,
        /// However the touch ends.
        kTouchEnd = kTouchUpInside | kTouchUpOutside | kTouchCancel,
    };

    using View::View;

    void on(unsigned events, base::Owner owner, std::function<void()> action);
    void onTap(base::Owner owner, std::function<void()> action) {
        on(kTouchUpInside, std::move(owner), std::move(action));
    }
    void removeActions(const base::Owner& owner) { events_.disconnect(owner); }
    void send(unsigned events);

    /// Touches fall through a control that is not enabled.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// While a finger is on it.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isTracking() const { return tracking_; }

    View* hitTest(QPointF point) override;
    bool allowsGesture(const GestureRecognizer& recognizer) const override;
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

protected:
    /// Called after the control was enabled, selected or highlighted, or the reverse.
    virtual void stateDidChange() { setNeedsDisplay(); }
    /// Called when the finger lands, before the event, and each time it moves.
    virtual void beginTracking(const Touch&) {}
    virtual void continueTracking(const Touch&) {}

private:
    void setFlag(bool& flag, bool value);

    base::Signal<unsigned> events_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool inside_ = false;
};

}  // namespace ui
