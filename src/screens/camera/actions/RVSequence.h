#pragma once

#include "screens/camera/actions/RVAction.h"

class RVSequence;

namespace camera {

/// The event that carries a sequence to the camera screen: a std::shared_ptr<RVSequence> under kSequenceKey.
inline const QString kCommandEvent = QStringLiteral("CameraViewControllerCommand");
inline const QString kSequenceKey = QStringLiteral("Sequence");

}  // namespace camera

class RVSequenceDelegate {
public:
    virtual void sequenceDidFinished(RVSequence& sequence) = 0;

protected:
    ~RVSequenceDelegate() = default;
};

/// Runs actions one after another, once. It also keeps the registry in which they find their targets. Main thread.
class RVSequence : public base::Object, public RVActionDelegate {
public:
    /// Replaces whatever was registered for the id. The entry counts for as long as its target lives.
    static void registerTarget(base::Object* target, RVAction::Selector selector, RVActionID actionID);
    static void registerTarget(base::Object* target, std::function<void()> selector, RVActionID actionID);
    static void unregisterAll();
    /// False when nothing is registered for the action.
    static bool assignSelectorForAction(RVAction& action);

    /// Hands the actions to the camera screen, which runs them after those sent before.
    /// The sequences that the screen knows are in Commands.h.
    static void sendActions(std::vector<RVActionPtr> actions);

    explicit RVSequence(std::vector<RVActionPtr> actions);
    ~RVSequence() override;

    const std::vector<RVActionPtr>& actions() const { return actions_; }
    bool running() const { return running_; }
    void setDelegate(Weak<RVSequenceDelegate> delegate) { delegate_ = std::move(delegate); }

    void start();
    void stop();

private:
    void actionDidFinished(RVAction& action) override;
    void runNext();

    std::vector<RVActionPtr> actions_;
    size_t next_ = 0;
    bool running_ = false;
    Weak<RVSequenceDelegate> delegate_;
};
