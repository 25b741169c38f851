#include "platform/base/Dispatch.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace base {
namespace {

std::atomic<int> postedCount = 0;
std::atomic<int> backgroundCount = 0;

// Work changes threads through a lock or a counter of our own, because ThreadSanitizer cannot see Qt's.

class Calls {
public:
    void add(std::function<void()> call) {
        const std::scoped_lock lock(mutex_);
        calls_.push_back(std::move(call));
    }

    void serveOne() {
        std::unique_lock lock(mutex_);
        if (calls_.empty())
            return;
        const auto call = std::move(calls_.front());
        calls_.pop_front();
        lock.unlock();
        call();
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
};

/// Those of threads that wait in runOnMainAndWait().
Calls& blockingCalls() {
    static Calls& calls = *new Calls;
    return calls;
}

Calls& backgroundCalls() {
    static Calls& calls = *new Calls;
    return calls;
}

/// Receives what is posted to the main thread.
class Mailbox final : public QObject {
public:
    static void deliver(std::function<void()> function) {
        static Mailbox& mailbox = *new Mailbox;
        auto letter = std::make_unique<Letter>(std::move(function));
        ++postedCount;
        QCoreApplication::postEvent(&mailbox, letter.release());
    }

private:
    struct Letter final : QEvent {
        explicit Letter(std::function<void()> call) : QEvent(User), function(std::move(call)) {}
        std::function<void()> function;
    };

    Mailbox() { moveToThread(QCoreApplication::instance()->thread()); }

    void customEvent(QEvent* event) override {
        --postedCount;
        static_cast<Letter*>(event)->function();
    }
};

/// Our own pool: Qt's image code waits on the global one, and our functions may block for long.
QThreadPool& workers() {
    static QThreadPool& pool = []() -> QThreadPool& {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(64);
        return *created;
    }();
    return pool;
}

}  // namespace

bool isMainThread() {
    const auto* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

void post(std::function<void()> function) {
    if (QCoreApplication::instance())
        Mailbox::deliver(std::move(function));
}

void post(Owner owner, std::function<void()> function) {
    post(tied(std::move(owner), std::move(function)));
}

void runOnMainAndWait(const std::function<void()>& function) {
    if (isMainThread()) {
        function();
        return;
    }
    const auto done = std::make_shared<std::promise<void>>();
    const auto finished = done->get_future();
    blockingCalls().add([&function, done] {
        function();
        done->set_value();
    });
    post([] { blockingCalls().serveOne(); });
    finished.wait();
}

void runInBackground(std::function<void()> function) {
    ++backgroundCount;
    backgroundCalls().add([function = std::move(function)]() mutable {
        function();
        post([released = std::exchange(function, nullptr)] {});
        --backgroundCount;
    });
    workers().start([] { backgroundCalls().serveOne(); });
}

bool isBackgroundBusy() {
    return backgroundCount > 0;
}

void endBackgroundThreads() {
    workers().waitForDone();
}

void blockUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        if (isMainThread())
            blockingCalls().serveOne();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void turnMainLoop() {
    // Bounded, because a function may post itself again for ever.
    constexpr int kMostTurns = 200;
    int turns = 0;
    do {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (postedCount > 0 && ++turns < kMostTurns);
}

}  // namespace base
