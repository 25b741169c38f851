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

RVAnimation::RVAnimation(RVActionID actionID, QVariantMap data) : RVAction(actionID, std::move(data)) {}

void RVAnimation::tellTarget(void (RVAnimationTarget::*news)(const RVAction&)) const {
    if (const auto listener = std::dynamic_pointer_cast<RVAnimationTarget>(target()))
        std::invoke(news, *listener, *this);
}

ui::Completion RVAnimation::completion() {
    return base::tied(this, [this](bool) {
        tellTarget(&RVAnimationTarget::controlAnimationDidStop);
        actionFinish();
    });
}

void RVViewAnimation::start() {
    if (!target()) {
        actionFinish();
        return;
    }
    tellTarget(&RVAnimationTarget::controlAnimationWillStart);
    ui::animate(
        kDuration, [this] { perform(); }, completion());
}

void RVLayerAnimation::start() {
    const auto animator = std::dynamic_pointer_cast<RVLayerAnimationTarget>(target());
    if (!animator) {
        actionFinish();
        return;
    }
    if (!data().isEmpty())
        animator->configWith(data());
    animator->startAnimation(completion());
}

void RVLayerAnimation::stop() {
    RVAnimation::stop();
    if (const auto animator = std::dynamic_pointer_cast<RVLayerAnimationTarget>(target()))
        animator->stopAnimation();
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
