#include "vision/panorama/Pixels.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <span>

namespace panorama {
namespace {

constexpr int kGainBits = 16;
constexpr int kWhite = 255;

template <int Channels>
void convertToGray(const cv::Mat_<cv::Vec<std::uint8_t, Channels>>& source, cv::Mat1b& gray) {
    for (int y = 0; y < source.rows; ++y)
        std::transform(source[y], source[y] + source.cols, gray[y], grayOf<Channels>);
}

/// The factor target / own in fixed point.
class Gain {
public:
    Gain(int target, int own) : gain_(target == 0 || own == 0 ? 1 << kGainBits : (target << kGainBits) / own) {}

    int operator()(std::uint8_t value) const { return static_cast<int>((gain_ * value) >> kGainBits); }

private:
    std::int64_t gain_;
};

}  // namespace

void ImgConvertBGRA2GrayOpt(const cv::Mat4b& source, cv::Mat1b& gray) {
    convertToGray(source, gray);
}

void ImgConvertBGR2GrayOpt(const cv::Mat3b& source, cv::Mat1b& gray) {
    convertToGray(source, gray);
}

int GetChannelAveValue(const cv::Mat& image, cv::Rect area, int channel) {
    if (area.empty())
        return 0;
    const auto sum = static_cast<std::int64_t>(cv::sum(image(area))[channel]);
    return static_cast<int>((sum + area.area() / 2) / area.area());
}

void CompensationImgColorByChannel(cv::Mat3b& image, int target, int own, int channel) {
    const Gain gain(target, own);
    for (int y = 0; y < image.rows; ++y)
        for (cv::Vec3b& pixel : std::span(image[y], image.cols))
            pixel[channel] = cv::saturate_cast<std::uint8_t>(gain(pixel[channel]));
}

void CompensationGrayImg(cv::Mat1b& image, int target, int own) {
    const Gain gain(target, own);
    for (int y = 0; y < image.rows; ++y)
        for (std::uint8_t& value : std::span(image[y], image.cols))
            if (const int scaled = gain(value); scaled <= kWhite)
                value = static_cast<std::uint8_t>(scaled);
}

cv::Vec3b DoBlendingByIdx(const cv::Vec3b& a, const cv::Vec3b& b, int index) {
    const auto mix = [&](int channel) {
        return static_cast<std::uint8_t>(((kBlendSteps - index) * a[channel] + index * b[channel]) / kBlendSteps);
    };
    return {mix(0), mix(1), mix(2)};
}

void MergeSmallImgIntoStitch_BGR(cv::Mat3b& canvas, const cv::Mat3b& frame, cv::Point position) {
    const cv::Rect inside = cv::Rect(position, frame.size()) & cv::Rect({}, canvas.size());
    if (!inside.empty())
        frame(inside - position).copyTo(canvas(inside));
}

}  // namespace panorama
