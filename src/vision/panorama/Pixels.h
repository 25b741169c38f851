#pragma once

#include <opencv2/core/mat.hpp>

#include <cstdint>

namespace panorama {

constexpr int kBgraBytes = 4;

/// The blend across a seam reaches this many columns to each side.
constexpr int kBlendReach = 32;
constexpr int kBlendSteps = 2 * kBlendReach;

constexpr int divideRoundingUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

constexpr int GenImgStride(int width, int bytesPerPixel) {
    return divideRoundingUp(width * bytesPerPixel, 4) * 4;
}

/// The brightness of a BGR or BGRA pixel.
template <int Channels>
std::uint8_t grayOf(const cv::Vec<std::uint8_t, Channels>& pixel) {
    return static_cast<std::uint8_t>((117 * pixel[0] + 601 * pixel[1] + 306 * pixel[2] + 512) >> 10);
}

/// `gray` has the size of the source already.
void ImgConvertBGRA2GrayOpt(const cv::Mat4b& source, cv::Mat1b& gray);
void ImgConvertBGR2GrayOpt(const cv::Mat3b& source, cv::Mat1b& gray);

/// The rounded mean of one channel; 0 for an empty area.
int GetChannelAveValue(const cv::Mat& image, cv::Rect area, int channel);

/// Scales a channel by target / own, saturating. A mean of 0 says nothing of the exposure, and changes nothing.
void CompensationImgColorByChannel(cv::Mat3b& image, int target, int own, int channel);

/// Likewise for a grey picture, except that a pixel that would overflow keeps its value.
void CompensationGrayImg(cv::Mat1b& image, int target, int own);

/// `a` at index 0, `b` at kBlendSteps, and a linear mix between.
cv::Vec3b DoBlendingByIdx(const cv::Vec3b& a, const cv::Vec3b& b, int index);

/// Copies what falls inside the canvas when the frame's corner stands at `position`.
void MergeSmallImgIntoStitch_BGR(cv::Mat3b& canvas, const cv::Mat3b& frame, cv::Point position);

}  // namespace panorama
