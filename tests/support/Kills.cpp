#include "support/Kills.h"

#include "platform/base/Dispatch.h"
#include "support/DiskCalls.h"

#include <QThreadPool>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

/// Counts down in a child that is to be killed; zero everywhere else.
std::atomic<int> stepsLeft{0};

void afterStep(const test::diskcalls::Call& call) {
    if (call.kind != test::diskcalls::Kind::Name && call.kind != test::diskcalls::Kind::Unlink)
        return;
    if (stepsLeft > 0 && --stepsLeft == 0)
        std::raise(SIGKILL);
}

/// Whether a thread of a pool, ours or Qt's, is still there.
bool aPoolThreadIsLeft() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "Thread (pooled)")
            return true;
    }
    return false;
}

/// The exit status of a child, or the signal that ended it, negated.
int runChild(int steps, const std::function<void()>& work) {
    static const bool listening = (test::diskcalls::listen(&afterStep), true);
    (void)listening;
    // The child would lack the threads of both pools, which earlier work may have started, and wait for them for ever:
    // ours, and Qt's global one, to which its image code hands rows. Let them go, so that the child starts its own.
    base::endBackgroundThreads();
    QThreadPool::globalInstance()->waitForDone();
    // A pool has let its threads go once they have said that they are done, a moment before they end. ThreadSanitizer
    // takes a fork in that moment for one of a process with threads, and lets its child start none.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (aPoolThreadIsLeft() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        stepsLeft = steps;
        work();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

namespace test {

bool killedAfterStep(int step, const std::function<void()>& work) {
    const int status = runChild(step, work);
    EXPECT_TRUE(status == 0 || status == -SIGKILL) << "the work ended with " << status << " at step " << step;
    return status == -SIGKILL;
}

void runInChild(const std::function<void()>& work) {
    EXPECT_EQ(runChild(0, work), 0);
}

}  // namespace test
