#pragma once

#include <QDateTime>

namespace base {

/// Seconds on the monotonic clock that timers, animations and the camera all read. Any thread.
double now();

/// The local date and time. It moves with now().
QDateTime currentDate();

/// Blocks a background thread. It returns at once under a ManualClock.
void sleepFor(double seconds);

/// While one exists, time stands still until it is advanced. For the main thread.
class ManualClock {
public:
    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    /// Moves time on, firing each timer at its own moment and turning the main loop in between.
    void advance(double seconds);

    static bool isInstalled();
};

}  // namespace base
