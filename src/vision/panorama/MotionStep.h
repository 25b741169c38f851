#pragma once

#include "vision/panorama/PanoramaTypes.h"

#include <opencv2/core/types.hpp>

namespace panorama {

/// A frame is kept whenever the view has moved by its size divided by this.
constexpr int keyStepsPerFrame(int width, int height) {
    return width < height ? 3 : 4;
}

struct Motion {
    Result result = Result::NotKept;
    /// The view against the last kept frame, in frame pixels. Given with Kept and NotKept.
    cv::Point offset;
};

/// The rules of a sweep: adds up measured motion, chooses the direction once, and says when to keep a frame or stop.
class MotionStep {
public:
    /// Motion is measured on pictures `reduction` times smaller than the frame.
    MotionStep(cv::Size frame, int reduction);

    /// Takes how far the scene moved, which is opposite to the way the camera turned.
    Motion RV_DoMotion_EST_OFT(cv::Point2f sceneDisplacement);

    Direction direction() const { return direction_; }
    /// The view against the last kept frame, in measured pixels.
    cv::Point2f accumulated() const { return accumulated_; }

private:
    Direction dominantDirection() const;

    int reduction_;
    int threshold_;
    cv::Size keyStep_;
    Direction direction_ = Direction::None;
    cv::Point2f accumulated_;
};

}  // namespace panorama
