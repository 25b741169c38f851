#include "platform/ui/GestureRecognizer.h"

#include "platform/ui/TouchDispatcher.h"
#include "platform/ui/View.h"

namespace ui {

void GestureRecognizer::addAction(base::Owner owner, std::function<void(GestureRecognizer&)> action) {
    actions_.connect(std::move(owner), std::move(action));
}

View* GestureRecognizer::view() const {
    return view_.get();
}

QPointF GestureRecognizer::location(const View* in) const {
    return in ? in->mapFrom(nullptr, centroid_) : centroid_;
}

void GestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && engaged_ && (state_ == State::Possible || isUnderWay()))
        setState(isUnderWay() ? State::Cancelled : State::Failed);
}

void GestureRecognizer::requireToFail(const std::shared_ptr<GestureRecognizer>& other) {
    required_.emplace_back(other);
    other->waiters_.emplace_back(this);
}

void GestureRecognizer::receive(Phase phase, const Touches& touches) {
    if (phase == Phase::Began) {
        engaged_ = true;
        touchedView_ = touches.front()->view;
        touches_.insert(touches_.end(), touches.begin(), touches.end());
    }
    if (isListening()) {
        centroid_ = {};
        for (const auto& touch : touches_)
            centroid_ += touch->position / touchCount();
        switch (phase) {
        case Phase::Began: touchesBegan(touches); break;
        case Phase::Moved: touchesMoved(touches); break;
        case Phase::Ended: touchesEnded(touches); break;
        case Phase::Cancelled: setState(isUnderWay() ? State::Cancelled : State::Failed); break;
        }
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        std::erase_if(touches_, [&](const auto& touch) { return std::ranges::count(touches, touch) > 0; });
        resetIfDone();
    }
}

bool GestureRecognizer::mayRunWith(const GestureRecognizer& other) const {
    if (recognizesWith || other.recognizesWith)
        return (recognizesWith && recognizesWith(other)) || (other.recognizesWith && other.recognizesWith(*this));
    return manipulates() && other.manipulates() && view_ == other.view_ && typeid(*this) != typeid(other);
}

bool GestureRecognizer::mustWait() const {
    return std::ranges::any_of(required_, [](const auto& weak) {
        const auto other = weak.lock();
        return other && other->engaged_ && other->state_ == State::Possible;
    });
}

bool GestureRecognizer::claimTouches() {
    const auto touched = touchedView_.lock();
    if (!view_ || (touched && !touched->allowsGesture(*this)) || (shouldBegin && !shouldBegin()))
        return false;
    const auto dispatcher = dispatcher_.lock();
    return dispatcher && dispatcher->grant(*this);
}

void GestureRecognizer::setState(State state) {
    const auto self = retained(this);
    const auto view = view_.lock();
    if (state_ == State::Possible && state != State::Failed) {
        if (mustWait()) {
            heldBack_ = state == State::Ended;
            return;
        }
        if (!claimTouches())
            state = State::Failed;
    }
    const bool decided = state_ == State::Possible;
    state_ = state;
    heldBack_ = false;
    if (decided)
        settleWaiters(state != State::Failed);
    if (state != State::Failed)
        actions_(*this);
    resetIfDone();
}

void GestureRecognizer::settleWaiters(bool recognized) {
    for (const auto& weak : std::vector(waiters_)) {
        const auto waiter = weak.lock();
        if (waiter && waiter->engaged_ && waiter->state_ == State::Possible && (recognized || waiter->heldBack_))
            waiter->setState(recognized ? State::Failed : State::Ended);
    }
}

void GestureRecognizer::resetIfDone() {
    if (!touches_.empty() || state_ == State::Possible || isUnderWay())
        return;
    state_ = State::Possible;
    engaged_ = false;
    reset();
}

}  // namespace ui
