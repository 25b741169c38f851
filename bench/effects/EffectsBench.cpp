// The CPU effects on a full-size photograph, each as a ratio to a like kernel of OpenCV. Both use every core.

#include "Bench.h"
#include "effects/curves/Curves.h"
#include "effects/support/Picture.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

using effects::Picture;

constexpr int kWidth = 3264;
constexpr int kHeight = 2448;
constexpr int kRuns = 9;

cv::Mat matOf(Picture& picture) {
    return {picture.height(), picture.width(), CV_8UC4, picture.pixels().data};
}

/// Runs everything on the same photograph, which is put back, untimed, before each run.
class Timer {
public:
    Picture& picture() { return picture_; }

    /// The median of several runs, after one that builds the tables and maps.
    double seconds(int runs, const std::function<void()>& work) {
        std::vector<double> times;
        for (int run = 0; run <= runs; ++run) {
            matOf(photograph_).copyTo(matOf(picture_));
            times.push_back(bench::seconds(work));
        }
        return bench::median({times.begin() + 1, times.end()});
    }

    double secondsOfEffect(int runs, int id) {
        const effects::Instance effect = effects::createInstance(id);
        return seconds(runs, [&] {
            if (picture_.run(effect, &merge_) != kAmeOk)
                throw std::runtime_error("Effect " + std::to_string(id) + " failed");
        });
    }

private:
    Picture photograph_ = Picture::photograph(kWidth, kHeight);
    Picture picture_ = photograph_;
    Picture merge_ = Picture::noise(kWidth, kHeight);
};

void compareTable(Timer& timer) {
    const effects::ChannelCurves curves = effects::channelCurves("g_TuneMap_BlueTear");
    Picture table(256, 1, [&](int v, int) { return effects::Pixel{curves.b[v], curves.g[v], curves.r[v], v}; });
    cv::Mat pixels = matOf(timer.picture());
    const double baseline = timer.seconds(kRuns, [&] { cv::LUT(pixels, matOf(table), pixels); });
    bench::report("effects.table", timer.secondsOfEffect(kRuns, 72) / baseline);
}

/// The same quarter-turn whirl, with the map in the fixed-point form that is OpenCV's fastest.
void compareWarp(Timer& timer) {
    const cv::Point2f centre(kWidth / 2, kHeight / 2);
    cv::Mat_<cv::Point2f> sources(kHeight, kWidth);
    sources.forEach([&](cv::Point2f& source, const int* place) {
        const cv::Point2f d = cv::Point2f(static_cast<float>(place[1]), static_cast<float>(place[0])) - centre;
        const auto angle = static_cast<float>(CV_PI / 2 * std::pow(1 - cv::norm(d) / cv::norm(centre), 2));
        source = centre + d * std::cos(angle) + cv::Point2f(-d.y, d.x) * std::sin(angle);
    });
    cv::Mat whole, fractions, result;
    cv::convertMaps(sources, {}, whole, fractions, CV_16SC2);
    const double baseline = timer.seconds(kRuns, [&] {
        cv::remap(matOf(timer.picture()), result, whole, fractions, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    });
    bench::report("effects.warp", timer.secondsOfEffect(kRuns, 1035) / baseline);
}

void compareAll(Timer& timer) {
    cv::Mat result;
    const double baseline = timer.seconds(kRuns, [&] { cv::GaussianBlur(matOf(timer.picture()), result, {}, 5); });
    const std::vector<int> ids = effects::allEffectIds();
    std::vector<double> ratios;
    for (const int id : ids)
        ratios.push_back(timer.secondsOfEffect(1, id) / baseline);

    const auto slowest = std::ranges::max_element(ratios);
    bench::report("effects.median", bench::median(ratios));
    bench::report("effects.slowest", *slowest);
    bench::report("effects.slowest_id", ids[slowest - ratios.begin()]);
}

const bench::Suite kSuite("effects", [] {
    Timer timer;
    compareTable(timer);
    compareWarp(timer);
    compareAll(timer);
});

}  // namespace
