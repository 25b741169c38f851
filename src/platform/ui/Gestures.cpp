#include "platform/ui/Gestures.h"

#include "platform/base/Clock.h"
#include "platform/ui/View.h"

namespace ui {
namespace {

constexpr double kSwipeDistance = 50;
constexpr double kSwipeTime = 0.6;
/// A pan's speed is that of its last so many seconds.
constexpr double kVelocityWindow = 0.1;
constexpr double kShortestSampleTime = 1.0 / 120;
constexpr double kSmallestPinch = 0.02;
constexpr double kSmallestRotation = 0.04;

double length(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

double travelled(const Touch& touch) {
    return length(touch.position - touch.startPosition);
}

QPointF vectorFromWindow(QPointF vector, const View* in) {
    return in ? in->mapFrom(nullptr, vector) - in->mapFrom(nullptr, QPointF()) : vector;
}

}  // namespace

void TapGesture::touchesBegan(const Touches& touches) {
    timeout_.stop();
    if (touchCount() > 1 || (taps_ > 0 && touches.front()->tapCount < 2))
        setState(State::Failed);
}

void TapGesture::touchesMoved(const Touches& touches) {
    if (touches.front()->tapCount == 0)
        setState(State::Failed);
}

void TapGesture::touchesEnded(const Touches&) {
    if (++taps_ >= tapsRequired_)
        setState(State::Ended);
    else
        timeout_.start(kMultiTapInterval, [this] { setState(State::Failed); });
}

bool TapGesture::outlasts(const GestureRecognizer& rival) const {
    const auto* tap = dynamic_cast<const TapGesture*>(&rival);
    return tap && tap->tapsRequired_ < tapsRequired_;
}

void TapGesture::reset() {
    taps_ = 0;
    timeout_.stop();
}

void LongPressGesture::touchesBegan(const Touches&) {
    if (isUnderWay())
        return;
    if (touchCount() > 1) {
        setState(State::Failed);
        return;
    }
    timer_.start(minimumDuration_, [this] {
        if (state() == State::Possible)
            setState(State::Began);
    });
}

void LongPressGesture::touchesMoved(const Touches& touches) {
    if (isUnderWay())
        setState(State::Changed);
    else if (travelled(*touches.front()) > allowableMovement_)
        setState(State::Failed);
}

void SwipeGesture::touchesBegan(const Touches&) {
    startTime_ = base::now();
    if (touchCount() > 1)
        setState(State::Failed);
}

void SwipeGesture::touchesMoved(const Touches& touches) {
    const Touch& touch = *touches.front();
    if (base::now() - startTime_ > kSwipeTime) {
        setState(State::Failed);
    } else if (travelled(touch) >= kSwipeDistance) {
        const QPointF stroke = vectorFromWindow(touch.position - touch.startPosition, view());
        const bool level = std::abs(stroke.x()) > std::abs(stroke.y());
        const Direction direction = level ? (stroke.x() > 0 ? kRight : kLeft) : (stroke.y() > 0 ? kDown : kUp);
        setState(directions_ & direction ? State::Ended : State::Failed);
    }
}

void PanGesture::setTouchLimits(int fewest, int most) {
    fewestTouches_ = fewest;
    mostTouches_ = most;
}

QPointF PanGesture::translation(const View* in) const {
    return vectorFromWindow(translation_, in);
}

void PanGesture::setTranslation(QPointF translation, const View* in) {
    translation_ = in ? in->mapTo(nullptr, translation) - in->mapTo(nullptr, QPointF()) : translation;
}

QPointF PanGesture::velocity(const View* in) const {
    const double now = base::now();
    QPointF distance;
    double since = now - kVelocityWindow;
    for (const Sample& sample : recent_) {
        // The oldest sample only says when the next step began.
        if (&sample == &recent_.front() && recent_.size() > 1)
            since = std::max(since, sample.time);
        else if (sample.time > now - kVelocityWindow)
            distance += sample.step;
    }
    return vectorFromWindow(distance / std::max(now - since, kShortestSampleTime), in);
}

void PanGesture::touchesMoved(const Touches& touches) {
    QPointF step;
    for (const auto& touch : touches)
        step += (touch->position - touch->previousPosition) / touchCount();
    translation_ += step;
    recent_.push_back({base::now(), step});
    while (recent_.size() > 2 && recent_[1].time < base::now() - kVelocityWindow)
        recent_.pop_front();

    if (isUnderWay())
        setState(State::Changed);
    else if (touchCount() > mostTouches_)
        setState(State::Failed);
    else if (touchCount() >= fewestTouches_ && length(translation_) >= kTouchSlop)
        setState(State::Began);
}

void PanGesture::touchesEnded(const Touches& touches) {
    if (touchCount() - std::ssize(touches) < (isUnderWay() ? fewestTouches_ : 1))
        endOrFail();
}

void PanGesture::reset() {
    translation_ = {};
    recent_.clear();
}

void TwoFingerGesture::touchesBegan(const Touches&) {
    if (touchCount() >= 2)
        line_ = touches()[1]->position - touches()[0]->position;
}

void TwoFingerGesture::touchesMoved(const Touches&) {
    if (touchCount() < 2)
        return;
    const QPointF after = touches()[1]->position - touches()[0]->position;
    const QPointF before = std::exchange(line_, after);
    if (before.isNull() || after.isNull())
        return;
    const bool enough = follow(before, after);
    if (enough && !isUnderWay())
        setState(State::Began);
    // A wheel moves in big steps, and the first should count for those who only look at changes.
    if (isUnderWay())
        setState(State::Changed);
}

void TwoFingerGesture::touchesEnded(const Touches& touches) {
    if (isUnderWay() || touchCount() == std::ssize(touches))
        endOrFail();
}

bool PinchGesture::follow(QPointF before, QPointF after) {
    scale_ *= length(after) / length(before);
    return std::abs(scale_ - 1) >= kSmallestPinch;
}

bool RotationGesture::follow(QPointF before, QPointF after) {
    rotation_ += std::atan2(before.x() * after.y() - before.y() * after.x(), QPointF::dotProduct(before, after));
    return std::abs(rotation_) >= kSmallestRotation;
}

}  // namespace ui
