#include "screens/camera/actions/RVAction.h"

#include "platform/ui/Animation.h"
#include "screens/camera/actions/RVSequence.h"

RVAction::RVAction(RVActionID actionID, QVariantMap data) : actionID_(actionID), data_(std::move(data)) {}

void RVAction::setTarget(Weak<base::Object> target, Selector selector) {
    target_ = std::move(target);
    selector_ = std::move(selector);
}

void RVAction::perform() const {
    if (const auto alive = target())
        selector_(data_);
}

void RVAction::actionFinish() {
    delegate_.notify(&RVActionDelegate::actionDidFinished, *this);
}

RVCallFunc::RVCallFunc(RVActionID actionID, QVariantMap data, double delayForFinish)
    : RVAction(actionID, std::move(data)), delayForFinish_(delayForFinish) {}

void RVCallFunc::start() {
    perform();
    if (delayForFinish_ > 0)
        finishTimer_.start(delayForFinish_, [this] { actionFinish(); });
    else
        actionFinish();
}

void RVCallFunc::stop() {
    RVAction::stop();
    finishTimer_.stop();
}

RVViewAnimation::RVViewAnimation(RVActionID actionID, QVariantMap data) : RVAction(actionID, std::move(data)) {}

void RVViewAnimation::start() {
    if (!target()) {
        actionFinish();
        return;
    }
    tellTarget(&RVAnimationTarget::controlAnimationWillStart);
    const auto didStop = [this](bool) {
        tellTarget(&RVAnimationTarget::controlAnimationDidStop);
        actionFinish();
    };
    ui::animate(
        kDuration, [this] { perform(); }, base::tied(this, didStop));
}

void RVViewAnimation::tellTarget(void (RVAnimationTarget::*news)(const RVAction&)) const {
    if (const auto listener = std::dynamic_pointer_cast<RVAnimationTarget>(target()))
        std::invoke(news, *listener, *this);
}

RVActionPtr RVSqawn::sqawnWithAnimIDs(std::initializer_list<RVActionID> actionIDs) {
    std::vector<RVActionPtr> actions;
    for (const RVActionID actionID : actionIDs)
        actions.push_back(std::make_shared<RVViewAnimation>(actionID));
    return std::make_shared<RVSqawn>(std::move(actions));
}

RVSqawn::RVSqawn(std::vector<RVActionPtr> actions) : RVAction({}, {}), actions_(std::move(actions)) {}

void RVSqawn::start() {
    finished_ = 0;
    if (actions_.empty())
        actionFinish();
    for (const RVActionPtr& action : actions_) {
        RVSequence::assignSelectorForAction(*action);
        action->setDelegate(this);
        action->start();
    }
}

void RVSqawn::stop() {
    RVAction::stop();
    for (const RVActionPtr& action : actions_)
        action->stop();
}

void RVSqawn::actionDidFinished(RVAction&) {
    if (++finished_ == actions_.size())
        actionFinish();
}
