#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Touch.h"

namespace ui {

class TouchDispatcher;

/// Watches the touches on a view and its subviews for one gesture; Gestures.h has the kinds. When it recognises its
/// gesture, the others that watch those touches fail, and the touched view's touches are cancelled.
class GestureRecognizer : public base::Object {
public:
    /// A tap or a swipe goes straight to Ended.
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };

    /// Hears of every state but Possible and Failed.
    void addAction(base::Owner owner, std::function<void(GestureRecognizer&)> action);

    State state() const { return state_; }
    View* view() const;
    const Touches& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The middle of its touches; a null view stands for the window.
    QPointF location(const View* in) const;

    bool isEnabled() const { return enabled_; }
    /// Switching it off cancels a gesture under way.
    void setEnabled(bool enabled);
    void setCancelsTouchesInView(bool cancels) { cancelsTouches_ = cancels; }

    /// Holds a tap or a swipe back until the other has failed, as a single tap waits for a double one.
    void requireToFail(const std::shared_ptr<GestureRecognizer>& other);

    /// These may capture the view that owns the recogniser, which is alive whenever they are asked.
    std::function<bool(const Touch&)> shouldReceiveTouch;
    std::function<bool()> shouldBegin;
    /// Either one's consent is enough. Pan, pinch and rotation on one view need none.
    std::function<bool(const GestureRecognizer& other)> recognizesWith;

protected:
    /// The touches that concern this recogniser; touches() still holds those that end.
    virtual void touchesBegan(const Touches&) {}
    virtual void touchesMoved(const Touches&) {}
    virtual void touchesEnded(const Touches&) = 0;
    /// Forgets the last attempt.
    virtual void reset() {}
    /// Whether it follows fingers as they shape something: a pan, a pinch or a rotation.
    virtual bool manipulates() const { return false; }
    /// Whether it goes on trying after a rival has recognised its gesture.
    virtual bool outlasts(const GestureRecognizer&) const { return false; }

    /// Leaving Possible may be refused, and the recogniser then fails.
    void setState(State state);
    bool isUnderWay() const { return state_ == State::Began || state_ == State::Changed; }
    /// Ends a gesture under way, and fails one that has not begun.
    void endOrFail() { setState(isUnderWay() ? State::Ended : State::Failed); }
    /// In the window.
    QPointF centroid() const { return centroid_; }

private:
    friend class TouchDispatcher;
    friend class View;
    enum class Phase { Began, Moved, Ended, Cancelled };

    void receive(Phase phase, const Touches& touches);
    bool isListening() const { return state_ == State::Possible ? !heldBack_ : isUnderWay(); }
    bool mayRunWith(const GestureRecognizer& other) const;
    bool mustWait() const;
    bool claimTouches();
    void settleWaiters(bool recognized);
    void resetIfDone();

    Weak<View> view_;
    Weak<TouchDispatcher> dispatcher_;
    base::Signal<GestureRecognizer&> actions_;
    State state_ = State::Possible;
    Touches touches_;
    QPointF centroid_;
    Weak<View> touchedView_;
    bool enabled_ = true;
    bool cancelsTouches_ = true;
    /// Has had a touch since its last reset.
    bool engaged_ = false;
    bool heldBack_ = false;
    std::vector<Weak<GestureRecognizer>> required_;
    std::vector<Weak<GestureRecognizer>> waiters_;
};

}  // namespace ui
