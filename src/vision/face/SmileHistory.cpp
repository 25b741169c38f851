#include "vision/face/SmileHistory.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace face {

void SmileHistory::record(int windows) {
    windows_[recorded_++ % windows_.size()] = static_cast<std::uint8_t>(windows);
}

int SmileHistory::g_GetSDResult(int windows) const {
    constexpr int kHighestLevel = 5;
    const auto history = std::span(windows_).first(std::min<std::size_t>(recorded_, windows_.size()));
    const auto framesAbove = [&](int least) {
        return static_cast<int>(std::ranges::count_if(history, [least](int count) { return count > least; }));
    };
    const int sum = std::accumulate(history.begin(), history.end(), 0);
    const int clearFrames = framesAbove(1);

    if (windows >= kWindowsOfASmile) {
        const int steadied = clearFrames > 0 ? (3 * windows + 7 * (sum / clearFrames) + 5) / 10 : windows;
        return std::min(kHighestLevel, smileLevelOf(steadied));
    }
    const bool faintButLasting = (framesAbove(0) > 3 && sum / std::ssize(history) > 1) || clearFrames > 2;
    return windows > 0 && faintButLasting ? 1 : 0;
}

}  // namespace face
