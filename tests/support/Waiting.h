#pragma once

#include <functional>

namespace base {
class ManualClock;
}

namespace test {

/// Turns the main loop until no background work is left and nothing is posted. The clock does not move.
void settle();

/// Turns the main loop until other threads or processes make a condition true. False if that takes a minute.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Advances the clock in small steps, settling after each, until a condition holds or `seconds` of its time are used.
[[nodiscard]] bool advanceUntil(base::ManualClock& clock, const std::function<bool()>& condition, double seconds = 30);

}  // namespace test
