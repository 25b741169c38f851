#include "screens/camera/actions/SequenceQueue.h"
#include "support/ui/UiTest.h"

namespace {

RVActionPtr call(RVActionID actionID, double delay = 0) {
    return std::make_shared<RVCallFunc>(actionID, QVariantMap(), delay);
}

struct Sequences : test::UiTest {
    /// Registers an action that adds a letter to the log.
    void note(RVActionID actionID, char letter) {
        RVSequence::registerTarget(
            &target, [this, letter] { log += letter; }, actionID);
    }

    base::Object target;
    std::string log;
    std::unique_ptr<camera::SequenceQueue> queue =
        std::make_unique<camera::SequenceQueue>([this](bool busy) { log += busy ? '[' : ']'; });
};

TEST_F(Sequences, RunInOrderOnLaterTurnsAndWaitForDelays) {
    note(RVActionInitCamera, 'x');
    note(RVActionInitCamera, 'a');
    note(RVActionUpdateUI, 'b');
    RVSequence::sendActions({call(RVActionInitCamera, 0.5), call(RVActionUpdateUI)});
    RVSequence::sendActions({});
    RVSequence::sendActions({call(RVActionClearEffect), call(RVActionInitCamera)});
    EXPECT_EQ(log, "[");
    wait(0.45);
    EXPECT_EQ(log, "[a");
    wait(0.1);
    EXPECT_EQ(log, "[aba]");
}

TEST_F(Sequences, AGroupEndsWithItsLastMemberAndAnIdleAnimationTakesNoTime) {
    const auto view = stage().add<ui::View>(QRectF(0, 0, 10, 10));
    RVSequence::registerTarget(
        &target, [&] { view->setAlpha(0); }, RVActionOperationViewFadeOut);
    note(RVActionModeControlViewFadeOut, 'm');
    note(RVActionUpdateUI, 'u');
    const auto send = [] {
        RVSequence::sendActions(
            {RVSqawn::sqawnWithAnimIDs({RVActionOperationViewFadeOut, RVActionModeControlViewFadeOut}),
             call(RVActionUpdateUI)});
    };
    send();
    wait(0.25);
    EXPECT_EQ(log, "[m");
    wait(0.1);
    EXPECT_EQ(log, "[mu]");
    send();
    wait(0.01);
    EXPECT_EQ(log, "[mu][mu]");
}

TEST_F(Sequences, RunToTheirEndWithoutTargets) {
    note(RVActionCameraCoverIn, 'c');
    RVSequence::unregisterAll();
    RVSequence::sendActions({std::make_shared<RVViewAnimation>(RVActionCameraCoverIn)});
    wait(0.01);
    EXPECT_EQ(log, "[]");
}

TEST_F(Sequences, APendingFinishGoesNowhereOnceTheQueueHasGone) {
    note(RVActionUpdateUI, 'u');
    const RVActionPtr outlivesIt = call(RVActionUpdateUI, 0.5);
    RVSequence::sendActions({outlivesIt, call(RVActionUpdateUI)});
    wait(0.1);
    queue.reset();
    wait(1);
    EXPECT_EQ(log, "[u");
}

}  // namespace
