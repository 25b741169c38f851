#include "platform/ui/TouchDispatcher.h"

#include "platform/base/Clock.h"
#include "platform/ui/View.h"

#include <QLineF>

namespace ui {
namespace {

constexpr double kMultiTapDistance = 40;

template <typename T>
bool holds(const std::vector<std::shared_ptr<T>>& list, const T* item) {
    return std::ranges::find(list, item, &std::shared_ptr<T>::get) != list.end();
}

}  // namespace

void TouchDispatcher::press(const Fingers& fingers, std::optional<QPointF> aim) {
    // A finger whose release was lost is still on the list.
    deliver(Phase::Cancelled, update(fingers));
    window_.layoutIfNeeded();
    Contacts landed;
    for (const Finger& finger : fingers) {
        if (View* view = window_.hitTest(aim.value_or(finger.position)))
            landed.push_back(contacts_.emplace_back(land(finger, *view)));
    }
    deliver(Phase::Began, landed);
}

std::shared_ptr<TouchDispatcher::Contact> TouchDispatcher::land(const Finger& finger, View& view) {
    const QPointF at = finger.position;
    const bool repeats = contacts_.empty() && base::now() - lastTap_.timestamp <= kMultiTapInterval &&
                         QLineF(lastTap_.position, at).length() <= kMultiTapDistance;
    auto contact = std::make_shared<Contact>(
        Contact{finger.id,
                std::make_shared<Touch>(Touch{at, at, at, repeats ? lastTap_.tapCount + 1 : 1, base::now(), &view})});
    if (mayReceive(view))
        contact->receiver = retained(&view);
    for (View* holder = &view; holder; holder = holder->superview()) {
        contact->path.push_back(retained(holder));
        for (const auto& recognizer : std::vector(holder->gestureRecognizers())) {
            const auto& filter = recognizer->shouldReceiveTouch;
            if (recognizer->isEnabled() && (!filter || filter(*contact->touch))) {
                recognizer->dispatcher_ = this;
                contact->recognizers.push_back(recognizer);
                if (recognizer->isUnderWay() && recognizer->cancelsTouches_)
                    contact->receiver = nullptr;
            }
        }
    }
    return contact;
}

bool TouchDispatcher::mayReceive(const View& view) const {
    return std::ranges::none_of(contacts_, [&](const auto& contact) {
        const View* other = contact->receiver.get();
        if (other == &view)
            return !view.isMultipleTouchEnabled();
        return other && (other->isExclusiveTouch() || view.isExclusiveTouch());
    });
}

TouchDispatcher::Contacts TouchDispatcher::update(const Fingers& fingers) {
    Contacts updated;
    for (const Finger& finger : fingers) {
        const auto found = std::ranges::find(contacts_, finger.id, &Contact::id);
        if (found == contacts_.end())
            continue;
        Touch& touch = *(*found)->touch;
        touch.previousPosition = std::exchange(touch.position, finger.position);
        touch.timestamp = base::now();
        if (QLineF(touch.startPosition, touch.position).length() > kTouchSlop)
            touch.tapCount = 0;
        updated.push_back(*found);
    }
    return updated;
}

void TouchDispatcher::move(const Fingers& fingers) {
    Contacts moved = update(fingers);
    std::erase_if(moved,
                  [](const auto& contact) { return contact->touch->position == contact->touch->previousPosition; });
    deliver(Phase::Moved, moved);
}

void TouchDispatcher::release(const Fingers& fingers) {
    const Contacts lifted = update(fingers);
    if (!lifted.empty())
        lastTap_ = *lifted.back()->touch;
    deliver(Phase::Ended, lifted);
}

void TouchDispatcher::cancelAll() {
    deliver(Phase::Cancelled, Contacts(contacts_));
}

Touches TouchDispatcher::activeTouches() const {
    Touches touches;
    for (const auto& contact : contacts_)
        touches.push_back(contact->touch);
    return touches;
}

void TouchDispatcher::deliver(Phase phase, const Contacts& contacts) {
    std::vector<std::shared_ptr<GestureRecognizer>> served;
    for (const auto& contact : contacts) {
        for (const auto& recognizer : contact->recognizers) {
            if (holds(served, recognizer.get()))
                continue;
            served.push_back(recognizer);
            Touches touches;
            for (const auto& other : contacts) {
                if (holds(other->recognizers, recognizer.get()))
                    touches.push_back(other->touch);
            }
            recognizer->receive(phase, touches);
        }
    }
    tellViews(phase, contacts);
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        std::erase_if(contacts_, [&](const auto& contact) { return holds(contacts, contact.get()); });
}

void TouchDispatcher::tellViews(Phase phase, const Contacts& contacts) {
    constexpr std::array kHandlers{&View::touchesBegan, &View::touchesMoved, &View::touchesEnded,
                                   &View::touchesCancelled};
    const bool last = phase == Phase::Ended || phase == Phase::Cancelled;
    std::vector<std::shared_ptr<View>> served;
    for (const auto& contact : contacts) {
        const auto view = contact->receiver;
        if (!view || holds(served, view.get()))
            continue;
        served.push_back(view);
        Touches touches;
        for (const auto& other : contacts) {
            if (other->receiver != view)
                continue;
            other->receiverKnows |= phase == Phase::Began;
            if (other->receiverKnows)
                touches.push_back(other->touch);
            if (last)
                other->receiver = nullptr;
        }
        if (!touches.empty())
            std::invoke(kHandlers[static_cast<size_t>(phase)], *view, touches);
    }
}

bool TouchDispatcher::grant(GestureRecognizer& winner) {
    Contacts claimed;
    std::vector<std::shared_ptr<GestureRecognizer>> rivals;
    for (const auto& contact : contacts_) {
        if (!holds(contact->recognizers, &winner) || !holds(winner.touches_, contact->touch.get()))
            continue;
        claimed.push_back(contact);
        std::ranges::copy_if(contact->recognizers, std::back_inserter(rivals), [&](const auto& other) {
            return other.get() != &winner && other->view() && !winner.mayRunWith(*other);
        });
    }
    if (std::ranges::any_of(rivals, &GestureRecognizer::isUnderWay))
        return false;
    // Those that wait for the winner hear from it directly.
    for (const auto& rival : rivals) {
        const bool waits = std::ranges::count(winner.waiters_, Weak<GestureRecognizer>(rival)) > 0;
        if (rival->state() == GestureRecognizer::State::Possible && rival->engaged_ && !waits &&
            !rival->outlasts(winner))
            rival->setState(GestureRecognizer::State::Failed);
    }
    if (winner.cancelsTouches_)
        tellViews(Phase::Cancelled, claimed);
    return true;
}

}  // namespace ui
