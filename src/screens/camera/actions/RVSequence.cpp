#include "screens/camera/actions/RVSequence.h"

#include "common/RVEventMgr.h"
#include "platform/base/Log.h"

namespace {

struct Registration {
    Weak<base::Object> target;
    RVAction::Selector selector;
};

std::map<RVActionID, Registration>& registry() {
    static std::map<RVActionID, Registration> registrations;
    return registrations;
}

}  // namespace

void RVSequence::registerTarget(base::Object* target, RVAction::Selector selector, RVActionID actionID) {
    registry()[actionID] = {target, std::move(selector)};
}

void RVSequence::registerTarget(base::Object* target, std::function<void()> selector, RVActionID actionID) {
    registry()[actionID] = {target, [selector = std::move(selector)](const QVariantMap&) { selector(); }};
}

void RVSequence::unregisterAll() {
    registry().clear();
}

bool RVSequence::assignSelectorForAction(RVAction& action) {
    const auto found = registry().find(action.actionID());
    const Registration registration = found == registry().end() ? Registration() : found->second;
    action.setTarget(registration.target, registration.selector);
    return static_cast<bool>(registration.target);
}

void RVSequence::sendActions(std::vector<RVActionPtr> actions) {
    const auto sequence = std::make_shared<RVSequence>(std::move(actions));
    RVEventMgr::FireEvent(nullptr, camera::kCommandEvent, {{camera::kSequenceKey, QVariant::fromValue(sequence)}});
}

RVSequence::RVSequence(std::vector<RVActionPtr> actions) : actions_(std::move(actions)) {}

RVSequence::~RVSequence() {
    stop();
}

void RVSequence::start() {
    if (!running_)
        runNext();
}

void RVSequence::stop() {
    if (std::exchange(running_, false))
        actions_[next_ - 1]->stop();
}

void RVSequence::actionDidFinished(RVAction&) {
    runNext();
}

void RVSequence::runNext() {
    // An action may end the screen that owns this sequence.
    const auto self = retained(this);
    running_ = next_ < actions_.size();
    if (!running_) {
        delegate_.notify(&RVSequenceDelegate::sequenceDidFinished, *this);
        return;
    }
    RVAction& action = *actions_[next_++];
    if (!assignSelectorForAction(action))
        base::logInfo("No target has registered for this action %d", action.actionID());
    action.setDelegate(this);
    action.start();
}
