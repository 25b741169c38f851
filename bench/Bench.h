#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// Makes `glimmora-bench NAME` run a function. One stands at the end of each suite's file.
struct Suite {
    Suite(std::string name, std::function<void()> run);
};

/// Prints one line. The figure is named with its suite: "ui.repaint".
void report(std::string_view figure, double value);

double seconds(const std::function<void()>& work);
double median(std::vector<double> values);
/// The median time of several runs, after one that warms the caches.
double medianSeconds(int runs, const std::function<void()>& work);

/// The median, over turns, of the ratio of `time(larger)` to `time(smaller)`, where `time` gives the time of one turn's
/// work in that condition. The two alternate, in turns of either order, so that a change in the machine's speed or in
/// the disk's other work that lasts a few turns touches both alike, where medians taken seconds apart would measure it.
template <typename Condition, typename Time>
double medianRatioOfTurns(int turns, Condition smaller, Condition larger, const Time& time) {
    std::vector<double> ratios;
    for (int turn = 0; turn < turns; ++turn) {
        const bool smallerFirst = turn % 2 == 0;
        const double first = time(smallerFirst ? smaller : larger);
        const double second = time(smallerFirst ? larger : smaller);
        ratios.push_back(smallerFirst ? second / first : first / second);
    }
    return median(std::move(ratios));
}

double residentMegabytes();
double peakResidentMegabytes();

/// The sample photograph enlarged to 8700 × 5800, the largest photo that the device works on. Made once per run, by
/// another program, so that making it adds nothing to this process's memory.
QString largestPhotographPath();

}  // namespace bench
