#pragma once

#include "platform/base/Timer.h"
#include "screens/camera/actions/RVActionID.h"

#include <QVariant>

#include <vector>

class RVAction;
using RVActionPtr = std::shared_ptr<RVAction>;

/// Whatever runs an action.
class RVActionDelegate {
public:
    virtual void actionDidFinished(RVAction& action) = 0;

protected:
    ~RVActionDelegate() = default;
};

/// A registered target that also wants to know when its view animations begin and end.
class RVAnimationTarget {
public:
    /// Before the animation block opens, so that changes made here are not animated.
    virtual void controlAnimationWillStart(const RVAction& /*action*/) {}
    virtual void controlAnimationDidStop(const RVAction& action) = 0;

protected:
    ~RVAnimationTarget() = default;
};

/// A registered target that runs an animation of its own for an RVLayerAnimation.
class RVLayerAnimationTarget : public RVAnimationTarget {
public:
    /// Comes first, when the action has data.
    virtual void configWith(const QVariantMap& data) = 0;
    /// The function must be called when the animation has stopped, or the action's sequence never goes on.
    virtual void startAnimation(std::function<void(bool finished)> didStop) = 0;
    virtual void stopAnimation() = 0;

protected:
    ~RVLayerAnimationTarget() = default;
};

/// One step of the camera screen's choreography. It looks its target up when it starts, and reports its finish even
/// when there is none. Main thread.
class RVAction : public base::Object {
public:
    using Selector = std::function<void(const QVariantMap& data)>;

    RVActionID actionID() const { return actionID_; }
    const QVariantMap& data() const { return data_; }

    void setTarget(Weak<base::Object> target, Selector selector);
    void setDelegate(Weak<RVActionDelegate> delegate) { delegate_ = std::move(delegate); }

    virtual void start() = 0;
    /// After this the delegate hears nothing more.
    virtual void stop() { delegate_ = nullptr; }

protected:
    RVAction(RVActionID actionID, QVariantMap data);

    std::shared_ptr<base::Object> target() const { return target_.lock(); }
    /// Does nothing without a target.
    void perform() const;
    void actionFinish();

private:
    RVActionID actionID_;
    QVariantMap data_;
    Weak<base::Object> target_;
    Selector selector_;
    Weak<RVActionDelegate> delegate_;
};

/// Calls the registered function, and finishes at once or after a delay.
class RVCallFunc : public RVAction {
public:
    explicit RVCallFunc(RVActionID actionID, QVariantMap data = {}, double delayForFinish = 0);

    void start() override;
    void stop() override;

private:
    double delayForFinish_;
    base::Timer finishTimer_{this};
};

/// An action that lasts as long as an animation, and whose target may be an RVAnimationTarget.
class RVAnimation : public RVAction {
public:
    explicit RVAnimation(RVActionID actionID, QVariantMap data = {});

protected:
    void tellTarget(void (RVAnimationTarget::*news)(const RVAction&)) const;
    /// For the animation: it tells the target, and finishes the action.
    std::function<void(bool finished)> completion();
};

/// Calls the registered function inside an animation block. If that changes nothing, it takes no time.
class RVViewAnimation : public RVAnimation {
public:
    static constexpr double kDuration = 0.3;

    using RVAnimation::RVAnimation;

    void start() override;
};

/// Has an RVLayerAnimationTarget run its own animation. With any other target it finishes at once.
class RVLayerAnimation : public RVAnimation {
public:
    using RVAnimation::RVAnimation;

    void start() override;
    void stop() override;
};

/// Starts its members together, and finishes with the last of them.
class RVSqawn : public RVAction, public RVActionDelegate {
public:
    static RVActionPtr sqawnWithAnimIDs(std::initializer_list<RVActionID> actionIDs);

    explicit RVSqawn(std::vector<RVActionPtr> actions);

    void start() override;
    void stop() override;

private:
    void actionDidFinished(RVAction& action) override;

    std::vector<RVActionPtr> actions_;
    size_t finished_ = 0;
};
