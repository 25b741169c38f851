#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/OperationQueue.h"
#include "platform/base/Timer.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace {

TEST(Timers, FireInOrderAtTheirOwnMoments) {
    base::ManualClock clock;
    const double start = base::now();
    QStringList heard;
    const auto say = [&](const char* name) {
        return [&heard, start, name] { heard << name + QString::number(qRound((base::now() - start) * 10)); };
    };
    base::Object owner;
    auto gone = std::make_shared<base::Object>();
    base::Timer beat(&owner);
    beat.startRepeating(0.4, say("beat"));
    base::performAfter(&owner, 0.5, say("once"));
    base::performAfter(&owner, "key", 0.1, say("cancelled"));
    base::performAfter(gone, 0.1, say("gone"));
    base::cancelPerforms(&owner, "key");
    gone.reset();

    clock.advance(0.6);
    base::cancelPerforms(&owner);
    clock.advance(0.6);
    EXPECT_EQ(heard.join(' '), "beat4 once5 beat8 beat12");
}

TEST(Timers, MayBeDestroyedByTheirOwnCallbackOnTheRealClock) {
    auto timer = std::make_unique<base::Timer>();
    timer->startRepeating(0.002, [&] { timer.reset(); });
    EXPECT_TRUE(test::waitUntil([&] { return !timer; }));
}

TEST(OperationQueue, KeepsOrderSuspendsAndSkipsTheCancelled) {
    base::OperationQueue queue;
    queue.setSuspended(true);
    std::vector<int> ran;
    for (int i = 0; i < 4; ++i) {
        const auto operation = queue.add([&ran, i] { base::runOnMainAndWait([&] { ran.push_back(i); }); });
        if (i == 2)
            operation->cancel();
    }
    test::settle();
    EXPECT_EQ(queue.operationCount(), 4);

    queue.setSuspended(false);
    queue.waitUntilIdle();
    EXPECT_THAT(ran, testing::ElementsAre(0, 1, 3));
}

TEST(Background, ReleasesWhatItCapturedOnTheMainThread) {
    std::optional<bool> onMain;
    std::shared_ptr<void> token(nullptr, [&](void*) { onMain = base::isMainThread(); });
    base::runInBackground([token = std::move(token)] {});
    test::settle();
    EXPECT_EQ(onMain, true);
}

}  // namespace
