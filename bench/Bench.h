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

double residentMegabytes();
double peakResidentMegabytes();

/// The sample photograph enlarged to 8700 × 5800, the largest photo that the device works on. Made once per run, by
/// another program, so that making it adds nothing to this process's memory.
QString largestPhotographPath();

}  // namespace bench
