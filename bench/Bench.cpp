#include "Bench.h"

#include "support/Paths.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>

namespace bench {
namespace {

std::map<std::string, std::function<void()>>& suites() {
    static std::map<std::string, std::function<void()>> table;
    return table;
}

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

Suite::Suite(std::string name, std::function<void()> run) {
    suites().emplace(std::move(name), std::move(run));
}

void report(std::string_view figure, double value) {
    std::cout.precision(4);
    std::cout << figure << ' ' << value << std::endl;
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double medianSeconds(int runs, const std::function<void()>& work) {
    work();
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return seconds(work); });
    return median(std::move(times));
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

QString largestPhotographPath() {
    const QString path = test::scratchPath("largest.jpg");
    if (!QFileInfo::exists(path)) {
        const QStringList arguments{"-v",  "error",           "-y",   "-i", test::photographPath(),
                                    "-vf", "scale=8700:5800", "-q:v", "2",  path};
        if (QProcess::execute("ffmpeg", arguments) != 0 || !QFileInfo::exists(path))
            qFatal("The largest photograph could not be made");
    }
    return path;
}

}  // namespace bench

int main(int argc, char** argv) {
    const auto suite = argc == 2 ? bench::suites().find(argv[1]) : bench::suites().end();
    if (suite == bench::suites().end()) {
        std::cerr << "Usage: glimmora-bench SUITE\nSuites:";
        for (const auto& [name, run] : bench::suites())
            std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    const test::Sandbox sandbox;
    const QApplication application(argc, argv);
    suite->second();
}
