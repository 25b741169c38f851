#pragma once

#include "platform/base/Clock.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"
#include "support/share/Accounts.h"
#include "support/share/StandIn.h"

#include <gmock/gmock.h>

using sharekit::Method;
using sharekit::SharerType;
using TaskStatus = RVKShareTask::Status;
using Task = std::shared_ptr<RVKShareTask>;
using Sharer = std::shared_ptr<RVKSharer>;

/// The share service, the stand-in and a clock that skips the kit's delays. No request may be rejected.
class ShareFixture : public testing::Test {
protected:
    explicit ShareFixture(test::StandIn::Transport transport = test::StandIn::Transport::Plain) : standIn(transport) {}
    void TearDown() override;

    Sharer logIn(SharerType network) { return test::logIn(standIn, network); }
    /// Queues a task and asks the service to go on.
    Task begin(const Sharer& sharer, Method method, const QVariantMap& params = {});
    Task run(const Sharer& sharer, Method method, const QVariantMap& params = {});
    void runUntil(const std::function<bool()>& condition);
    /// The accounts as a new run of the program would find them.
    void reloadAccounts();

    /// A small JPEG of 80 x 60.
    static QString photo();
    /// Bytes that do not repeat, under a movie's name.
    static QString video(int size = 700'000);

    base::ManualClock clock;
    test::StandIn standIn;
    RVKShareService& service = RVKShareService::shareService();
};

/// Notes what an upload's row would show.
struct ProgressLog : base::Object, RVKYouKuProgressDelegate {
    void setProgress(float progress) override { values.push_back(progress); }
    void didGotNewProgress(float progress, int) override { values.push_back(progress); }

    std::vector<float> values;
};
