#include "vision/panorama/MotionStep.h"

#include "vision/panorama/Pixels.h"

#include <algorithm>
#include <cmath>

namespace panorama {
namespace {

/// An eighth of the longer side chooses the direction, and as much drift across it ends the sweep.
constexpr int kThresholdDivisor = 8;

}  // namespace

MotionStep::MotionStep(cv::Size frame, int reduction) : reduction_(reduction) {
    const cv::Size measured = frame / reduction;
    const int steps = keyStepsPerFrame(frame.width, frame.height);
    threshold_ = divideRoundingUp(std::max(measured.width, measured.height), kThresholdDivisor);
    keyStep_ = {divideRoundingUp(measured.width, steps), divideRoundingUp(measured.height, steps)};
}

Motion MotionStep::RV_DoMotion_EST_OFT(cv::Point2f sceneDisplacement) {
    accumulated_ -= sceneDisplacement;
    const cv::Point2f inFrame = accumulated_ * reduction_;
    const cv::Point offset(cvFloor(inFrame.x + 0.5f), cvFloor(inFrame.y + 0.5f));

    const bool wasChosen = direction_ != Direction::None;
    if (!wasChosen)
        direction_ = dominantDirection();
    if (direction_ == Direction::None)
        return {Result::NotKept, offset};

    const bool horizontal = isHorizontal(direction_);
    const float along = horizontal ? accumulated_.x : accumulated_.y;
    const float across = horizontal ? accumulated_.y : accumulated_.x;
    const float progress = direction_ == Direction::Right || direction_ == Direction::Down ? along : -along;
    if (wasChosen && progress < static_cast<float>(-threshold_ / 2))
        return {Result::MovedBack, {}};
    if (wasChosen && std::abs(across) >= static_cast<float>(threshold_))
        return {Result::MustStop, {}};
    if (std::abs(along) < static_cast<float>(horizontal ? keyStep_.width : keyStep_.height))
        return {Result::NotKept, offset};
    accumulated_ = {};
    return {Result::Kept, offset};
}

Direction MotionStep::dominantDirection() const {
    const float x = std::abs(accumulated_.x);
    const float y = std::abs(accumulated_.y);
    if (std::max(x, y) < static_cast<float>(threshold_))
        return Direction::None;
    if (x > y)
        return accumulated_.x > 0 ? Direction::Right : Direction::Left;
    return accumulated_.y > 0 ? Direction::Down : Direction::Up;
}

}  // namespace panorama
