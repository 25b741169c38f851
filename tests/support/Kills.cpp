#include "support/Kills.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

/// Counts down in a child that is to be killed; zero everywhere else.
std::atomic<int> stepsLeft{0};

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int afterStep(int result) {
    if (result == 0 && stepsLeft > 0 && --stepsLeft == 0)
        std::raise(SIGKILL);
    return result;
}

/// The exit status of a child, or the signal that ended it, negated.
int runChild(int steps, const std::function<void()>& work) {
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

// Whatever the work calls, our libraries, Qt or SQLite, comes here first.
extern "C" {

int rename(const char* from, const char* to) noexcept {
    static auto* const function = real<int(const char*, const char*)>("rename");
    return afterStep(function(from, to));
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static auto* const function = real<int(int, const char*, int, const char*)>("renameat");
    return afterStep(function(fromFolder, from, toFolder, to));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    static auto* const function = real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return afterStep(function(fromFolder, from, toFolder, to, flags));
}

int link(const char* from, const char* to) noexcept {
    static auto* const function = real<int(const char*, const char*)>("link");
    return afterStep(function(from, to));
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    static auto* const function = real<int(int, const char*, int, const char*, int)>("linkat");
    return afterStep(function(fromFolder, from, toFolder, to, flags));
}

int unlink(const char* path) noexcept {
    static auto* const function = real<int(const char*)>("unlink");
    return afterStep(function(path));
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    static auto* const function = real<int(int, const char*, int)>("unlinkat");
    return afterStep(function(folder, path, flags));
}

}  // extern "C"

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
