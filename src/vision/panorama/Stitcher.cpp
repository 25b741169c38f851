#include "vision/panorama/Stitcher.h"

#include "vision/panorama/MotionStep.h"
#include "vision/panorama/Pixels.h"
#include "vision/panorama/Seam.h"

#include <algorithm>

namespace panorama {
namespace {

// The longest canvas, in frames.
constexpr int kWidestOfPortrait = 5;
constexpr int kWidestOfLandscape = 4;
constexpr int kTallest = 5;

/// Channel means closer than this are left alone.
constexpr float kColorTolerance = 0.05f;

int RV_PmkCalcResWidthUpBoundary(cv::Size frame, int frameCount) {
    const int stepsPerFrame = keyStepsPerFrame(frame.width, frame.height);
    const int steps = std::max(frameCount - 1, 0);
    // Every frame is kept a little later than its step.
    const int spareSteps = divideRoundingUp(steps, stepsPerFrame);
    const int widest = frame.width * (frame.width < frame.height ? kWidestOfPortrait : kWidestOfLandscape);
    return std::min(widest, frame.width + divideRoundingUp(frame.width, stepsPerFrame) * (steps + spareSteps));
}

cv::Size canvasSize(cv::Size frame, Direction direction, int frameCount) {
    if (isHorizontal(direction))
        return {RV_PmkCalcResWidthUpBoundary(frame, frameCount), frame.height};
    return {frame.width, frame.height * (isVertical(direction) ? kTallest : 1)};
}

/// The distance between opposite edges becomes the size of the photo, which should be even.
Extent UpdateStitchResWH2Even(cv::Rect area) {
    const auto evenSpan = [](int length) { return (length - 1) / 2 * 2; };
    return {area.x, area.y, area.x + evenSpan(area.width), area.y + evenSpan(area.height)};
}

}  // namespace

Stitcher::Stitcher(cv::Size frame, Direction direction, int frameCount)
    : frame_(frame), direction_(direction), previousGray_(frame), currentGray_(frame), cost_(frame) {
    const cv::Size size = canvasSize(frame, direction, frameCount);
    storage_ = cv::Mat1b::zeros(size.height, GenImgStride(size.width, canvas_.channels()));
    canvas_ = cv::Mat(size, CV_8UC3, storage_.data, storage_.step);
    if (direction == Direction::Left || direction == Direction::Down)
        cursor_ = size - frame;
}

Result Stitcher::add(cv::Mat3b& frame, cv::Point offset) {
    ImgConvertBGR2GrayOpt(frame, currentGray_);
    const cv::Point refined = extent_.empty() ? cv::Point() : join(frame, offset);
    std::swap(previousGray_, currentGray_);
    return MergeCurImgIntoStitchRes_Opt(frame, refined);
}

ResultImage Stitcher::result() const {
    return {canvas_.data, canvas_.cols, canvas_.rows, storage_.cols, UpdateStitchResWH2Even(extent_)};
}

cv::Point Stitcher::join(cv::Mat3b& frame, cv::Point offset) {
    Overlap overlap = UpdateOverlapRect_Opt(offset);
    if (overlap.canvas.empty())
        return offset;
    DoColorCompensationGray(overlap);
    offset += RV_MotionRefinementByLeastSquare(previousGray_(overlap.previous), currentGray_(overlap.current));

    overlap = UpdateOverlapRect_Opt(offset);
    if (overlap.canvas.empty())
        return offset;
    DoColorCompensationBGR(frame, overlap);
    const std::vector<int> seam = RV_GetBlendingCenterListHori(previousGray_(overlap.previous),
                                                               currentGray_(overlap.current), cost_(overlap.current));
    DoingBlendingForCurComingImg(canvas_(overlap.canvas), frame(overlap.current), seam, direction_);
    return offset;
}

Stitcher::Overlap Stitcher::UpdateOverlapRect_Opt(cv::Point offset) const {
    const cv::Rect shared = cv::Rect(cursor_, frame_) & cv::Rect(cursor_ + offset, frame_) & extent_;
    return {shared, shared - cursor_, shared - (cursor_ + offset)};
}

void Stitcher::DoColorCompensationGray(const Overlap& overlap) {
    CompensationGrayImg(currentGray_, GetChannelAveValue(previousGray_, overlap.previous, 0),
                        GetChannelAveValue(currentGray_, overlap.current, 0));
}

void Stitcher::DoColorCompensationBGR(cv::Mat3b& frame, const Overlap& overlap) const {
    for (int channel = 0; channel < frame.channels(); ++channel) {
        const int target = GetChannelAveValue(canvas_, overlap.canvas, channel);
        const int own = GetChannelAveValue(frame, overlap.current, channel);
        if (target != 0 && static_cast<float>(std::abs(own - target)) / static_cast<float>(target) >= kColorTolerance)
            CompensationImgColorByChannel(frame, target, own, channel);
    }
}

Result Stitcher::MergeCurImgIntoStitchRes_Opt(const cv::Mat3b& frame, cv::Point offset) {
    if ((direction_ == Direction::Right && offset.x < 0) || (direction_ == Direction::Left && offset.x > 0))
        return Result::AgainstSweep;

    const cv::Rect placed = cv::Rect(cursor_ + offset, frame_) & cv::Rect({}, canvas_.size());
    const cv::Rect before = extent_.empty() ? placed : extent_;
    const cv::Rect either = before | placed;
    const int top = std::max(before.y, placed.y);
    const int bottom = std::min(before.br().y, placed.br().y);
    // A sweep that has climbed by a whole frame has no row in common; the picture so far is better than none.
    if (placed.empty() || top >= bottom)
        return Result::CanvasFull;

    cursor_ += offset;
    extent_ = {either.x, top, either.width, bottom - top};
    MergeSmallImgIntoStitch_BGR(canvas_, frame, cursor_);
    return placed.width < frame_.width ? Result::CanvasFull : Result::Ok;
}

}  // namespace panorama
