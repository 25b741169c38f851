#include "support/Waiting.h"

#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <thread>

namespace test {

void settle() {
    const bool settled = waitUntil([] {
        if (base::isBackgroundBusy())
            return false;
        // What the last background function posted may start another.
        base::turnMainLoop();
        return !base::isBackgroundBusy();
    });
    EXPECT_TRUE(settled) << "Background work does not end";
}

bool waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    for (base::turnMainLoop(); !condition(); base::turnMainLoop()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

bool advanceUntil(base::ManualClock& clock, const std::function<bool()>& condition, double seconds) {
    constexpr double kStep = 0.05;
    const double end = base::now() + seconds;
    for (settle(); !condition(); settle()) {
        if (base::now() >= end)
            return false;
        clock.advance(kStep);
    }
    return true;
}

}  // namespace test
