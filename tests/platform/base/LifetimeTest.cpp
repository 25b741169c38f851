#include "platform/base/NotificationCenter.h"
#include "platform/base/Signal.h"

#include <gmock/gmock.h>

namespace {

struct Delegate {
    virtual ~Delegate() = default;
    virtual void ping() = 0;
};

struct Probe : base::Object, Delegate {
    Probe() : madeEarly(this) { reachableInConstructor = static_cast<bool>(madeEarly); }
    ~Probe() override {
        if (onDestruction)
            onDestruction();
    }
    void ping() override { onPing(); }

    Weak<Delegate> madeEarly;
    bool reachableInConstructor = false;
    std::function<void()> onPing;
    std::function<void()> onDestruction;
};

TEST(Weak, WorksFromConstructionUntilDestructionBegins) {
    auto probe = std::make_shared<Probe>();
    const Weak<Delegate> weak = probe->madeEarly;
    EXPECT_TRUE(probe->reachableInConstructor);
    EXPECT_EQ(weak.get(), probe.get());
    probe->onDestruction = [&] { EXPECT_FALSE(weak); };
    probe.reset();
    EXPECT_FALSE(weak);
    weak.notify(&Delegate::ping);
}

TEST(Weak, KeepsTheReceiverAliveThroughACall) {
    auto probe = std::make_shared<Probe>();
    bool destroyed = false;
    probe->onDestruction = [&] { destroyed = true; };
    probe->onPing = [&] {
        probe.reset();
        EXPECT_FALSE(destroyed);
    };
    Weak<Delegate>(probe).notify(&Delegate::ping);
    EXPECT_TRUE(destroyed);
}

TEST(Observable, FiresOnEverySetAndMayBeSetFromItsObserver) {
    base::Object owner;
    base::Observable<int> value;
    std::vector<int> heard;
    value.observe(&owner, [&](int now) {
        heard.push_back(now);
        if (now == 2)
            value.set(3);
    });
    value.set(0);
    value.set(2);
    value.stopObserving(&owner);
    value.set(4);
    EXPECT_THAT(heard, testing::ElementsAre(0, 2, 3));
}

TEST(Notifications, ReachOnlyLivingMatchingObservers) {
    auto& center = base::notifications();
    base::Object sender, otherSender, first, second, picky;
    auto gone = std::make_shared<base::Object>();
    QString heard;
    center.addObserver(&first, "n", [&](const base::Notification& note) {
        heard += note.userInfo["k"].toString();
        center.removeObserver(&second);
    });
    center.addObserver(&second, "n", [&] { heard += "second"; });
    center.addObserver(gone, "n", [&] { heard += "gone"; });
    center.addObserver(
        &picky, "n", [&] { heard += "!"; }, &sender);
    gone.reset();

    center.post("n", &otherSender, {{"k", "a"}});
    center.post("n", &sender, {{"k", "b"}});
    EXPECT_EQ(heard, "ab!");
}

}  // namespace
