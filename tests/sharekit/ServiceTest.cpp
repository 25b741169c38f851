#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "sharekit/RVKRequestManager.h"
#include "sharekit/ShareFixture.h"
#include "sharekit/networks/Networks.h"
#include "support/Waiting.h"

#include <QElapsedTimer>

using namespace sharekit;
using testing::ElementsAre;

namespace {

struct Screen : base::Object, RVKShareServiceDelegate {
    void shareServiceTaskDidGetReady(RVKShareTask&) override { log += "ready "; }
    void shareServiceTaskDidStart(RVKShareTask&) override { log += "start "; }
    void shareServiceTaskDidCancel(RVKShareTask&) override { log += "cancel "; }
    void shareServiceTaskDidFinish(RVKShareTask& task) override { ended("finish ", task); }
    void shareServiceTaskDidFail(RVKShareTask& task) override { ended("fail ", task); }
    void shareServiceTaskQueueDidChange(RVKShareService&) override { log += "change "; }
    void shareServiceTaskQueueDidFinish(RVKShareService&) override { log += "done "; }

    void ended(const char* word, RVKShareTask& task) {
        log += word;
        if (onEnd)
            onEnd(task);
    }
    std::string take() { return std::exchange(log, {}); }

    std::string log;
    std::function<void(RVKShareTask&)> onEnd;
};

class Queue : public ShareFixture {
protected:
    Queue() { service.setDelegate(&screen); }

    Task add(const Sharer& sharer, Method method, const QVariantMap& params = {}) {
        service.addTask(std::make_shared<RVKShareTask>(sharer, method, params));
        return service.tasks().back();
    }

    Screen screen;
};

TEST_F(Queue, RunsOneTaskForEachCallAndUploadsWaitTwoSeconds) {
    const Sharer sina = logIn(SharerType::Sina);
    int notified = 0;
    base::notifications().addObserver(&screen, kRVKshareServiceTaskDidFinishNotification, [&] { ++notified; });
    const Task upload = add(sina, Method::UploadPhoto, {{"pic", photo()}});
    const Task trends = add(sina, Method::Trends);
    service.addTask(trends);
    service.addTask(std::make_shared<RVKShareTask>(sina, Method::Trends), trends->tag());
    service.setServiceEnabled(false);
    service.doTask();
    EXPECT_EQ(screen.take(), "change change ");

    service.setServiceEnabled(true);
    service.doTask();
    service.doTask();
    clock.advance(1.99);
    EXPECT_NE(sina->status(), RVKSharer::Status::Executing);
    EXPECT_EQ(service.currentRunningTask(), upload);
    clock.advance(0.01);
    ASSERT_TRUE(test::waitUntil([&] { return test::hasEnded(*upload); }));
    EXPECT_EQ(trends->status(), TaskStatus::Ready);
    EXPECT_FALSE(service.isFinishQueue());

    service.doTask();
    ASSERT_TRUE(test::waitUntil([&] { return service.isFinishQueue(); }));
    service.doTask();
    EXPECT_EQ(screen.take(), "start finish start finish done ");
    EXPECT_EQ(notified, 2);
}

TEST_F(Queue, WhatCannotRunFailsInsideStart) {
    const Task notLoggedIn = begin(makeSharer(SharerType::Sina), Method::Friends);
    EXPECT_EQ(screen.take(), "change start fail ");
    EXPECT_EQ(notLoggedIn->errorCode(), kLoginExpired);
    begin(makeSharer(SharerType::Sina), Method::Albums);
    EXPECT_EQ(screen.take(), "change fail ");
    EXPECT_EQ(begin(logIn(SharerType::RenRen), Method::CreateAlbum)->status(), TaskStatus::Failed);
}

TEST_F(Queue, CancelStopsATaskAtAnyPointAndRetryRunsItAfresh) {
    standIn.script("statuses/upload", {.fault = "stall", .times = 1});
    const Task task = begin(logIn(SharerType::Sina), Method::UploadPhoto, {{"pic", photo()}});
    service.cancelTask(*task);
    clock.advance(5);
    EXPECT_NE(task->sharer()->status(), RVKSharer::Status::Executing);

    task->retry();
    service.doTask();
    runUntil([&] { return standIn.stalled() == 1; });
    service.cancelTask(*task);
    service.setServiceEnabled(false);
    task->retry();
    service.doTask();
    runUntil([&] { return test::hasEnded(*task); });
    EXPECT_EQ(screen.take(), "change start cancel ready start cancel ready start finish ");
    EXPECT_EQ(standIn.uploads().size(), 1u);
}

TEST_F(Queue, TheLastResumingTaskGoesFirst) {
    const Sharer youku = makeSharer(SharerType::Youku);
    const Task tasks[] = {add(youku, Method::UploadVideo), add(youku, Method::UploadVideo),
                          add(youku, Method::UploadVideo)};
    for (const Task& task : {tasks[1], tasks[2]}) {
        task->pause();
        task->resume();
    }
    service.doTask();
    EXPECT_THAT((std::array{tasks[0]->status(), tasks[1]->status(), tasks[2]->status()}),
                ElementsAre(TaskStatus::Ready, TaskStatus::Resuming, TaskStatus::Failed));
}

TEST_F(Queue, RemovingAWaitingTaskLeavesTheRunningOneAlone) {
    const Sharer sina = logIn(SharerType::Sina);
    const Task running = begin(sina, Method::Trends);
    service.addTask(std::make_shared<RVKShareTask>(sina, Method::Friends), -1);
    service.removeTaskWithTag(-1);
    runUntil([&] { return test::hasEnded(*running); });

    const Task dropped = begin(sina, Method::Trends);
    screen.take();
    service.cleanTasks();
    EXPECT_EQ(dropped->status(), TaskStatus::Ready);
    run(sina, Method::Friends);
    EXPECT_EQ(screen.take(), "change start finish ");
}

TEST_F(Queue, ACallbackMayReleaseTheTaskAndItsAccount) {
    const std::weak_ptr<RVKSharer> account = logIn(SharerType::Kanbox);
    screen.onEnd = [&](RVKShareTask& task) {
        service.sharers().clear();
        service.cleanTasks();
        EXPECT_EQ(task.responseData()["status"], "ok");
    };
    begin(account.lock(), Method::Folders);
    runUntil([&] { return account.expired(); });
    EXPECT_EQ(screen.take(), "change start finish ");
}

using Accounts = ShareFixture;

TEST_F(Accounts, StayGroupedByNetworkAndASecondLoginKeepsPlaceAndSettings) {
    const Sharer first = logIn(SharerType::Kanbox);
    first->featureSettingsDict() = {{"Folder", "/Photos"}};
    logIn(SharerType::Tencent);
    standIn.script("0/info", {.body = R"({"email": "bo@example.org"})", .times = 1});
    logIn(SharerType::Kanbox);
    const Sharer again = logIn(SharerType::Kanbox);
    EXPECT_EQ(service.sharers().front(), again);

    again->setIconName("kanbox.png");
    again->recentTopicsArr().append(QVariantMap{{"name", "Sunset"}});
    again->featureSettingsDict().insert("FoldersArray", run(again, Method::Folders)->responseData()["contents"]);
    service.sharers().push_back(makeSharer(SharerType::Flickr));
    service.saveSharers();
    reloadAccounts();

    QStringList keys;
    for (const Sharer& sharer : service.sharers())
        keys.append(sharer->accountKey());
    EXPECT_EQ(keys, (QStringList{"酷盘_ada@example.org", "酷盘_bo@example.org", "腾讯微博_1001"}));
    EXPECT_EQ(service.sharers().front()->saveValues(), again->saveValues());
    EXPECT_EQ(service.sharers().front()->featureSettingsDict()["Folder"], "/Photos");
}

TEST_F(Accounts, EntriesThatCannotBeRebuiltAreSkipped) {
    const auto entry = [](const char* className) {
        return QVariantMap{{"key", QVariantMap{{"className", className}, {"userID", "7"}}}};
    };
    base::writePlist(base::libraryPath("ShareInfo/Sharer.plist"),
                     QVariantMap{{"shareAccounts", QVariantList{entry("Unknown"), 5, entry("RVKTumblrSharer")}}});
    reloadAccounts();
    ASSERT_EQ(service.sharers().size(), 1u);
    EXPECT_EQ(begin(service.sharers()[0], Method::Photos)->errorCode(), kLoginExpired);
}

}  // namespace

namespace {

struct QueueWatcher : base::Object, RVKRequestManagerDelegate {
    void queueDidStart(RVKRequestManager&) override { log += "start "; }
    void queueDidSuspend(RVKRequestManager&) override { log += "suspend "; }
    void queueDidResume(RVKRequestManager&) override { log += "resume "; }
    void queueDidCancel(RVKRequestManager&) override { log += "cancel "; }
    void queueDidFinish(RVKRequestManager&) override { log += "finish "; }

    std::string log;
};

using RequestManager = ShareFixture;

TEST_F(RequestManager, HoldsWhileSuspendedOrResetAndCancelsOnRequest) {
    using Status = RVKRequestManager::Status;
    RVKRequestManager& manager = RVKRequestManager::manager();
    const auto watcher = std::make_shared<QueueWatcher>();
    manager.setDelegate(watcher);
    const auto send = [&](std::string& outcome) {
        const auto request = net::HttpRequest::create(net::HttpMethod::Get, standIn.origin() + "/sina/api/anything");
        request->onFinished([&outcome](const net::HttpResponse&) { outcome = "answered"; });
        request->onFailed([&outcome](net::HttpError error) {
            outcome = error == net::HttpError::Cancelled ? "cancelled" : "failed";
        });
        manager.addRequest(request);
    };

    // The requests run on the client's thread, on the real clock.
    const auto pause = [] {
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(test::waitUntil([&] { return timer.elapsed() > 300; }));
    };

    standIn.script("anything", {.body = "ok", .headers = {}, .fault = {}});
    std::string held;
    manager.suspendQueue();
    send(held);
    pause();
    EXPECT_EQ(manager.status(), Status::Suspended);
    EXPECT_EQ(manager.taskCounts(), 1);
    EXPECT_EQ(held, "");
    manager.resumeQueue();
    runUntil([&] { return !held.empty(); });
    EXPECT_EQ(held, "answered");
    runUntil([&] { return manager.status() == Status::Finished; });

    std::string dropped;
    manager.suspendQueue();
    send(dropped);
    manager.cancelQueue();
    runUntil([&] { return !dropped.empty(); });
    EXPECT_EQ(dropped, "cancelled");
    EXPECT_EQ(manager.status(), Status::Finished);

    std::string waiting;
    manager.resetQueue();
    send(waiting);
    pause();
    EXPECT_EQ(waiting, "");
    manager.startQueue();
    runUntil([&] { return !waiting.empty(); });
    EXPECT_EQ(waiting, "answered");
    EXPECT_EQ(watcher->log, "suspend resume finish suspend finish cancel start finish ");
}

}  // namespace
