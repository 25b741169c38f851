#pragma once

#include "DataSet.h"
#include "vision/face/Images.h"

namespace train {

inline constexpr face::Size kFrame{320, 240};

/// A picture as some camera might have taken it: mirrored, tilted, stretched, and in another light.
struct Scene {
    cv::Mat1b grey;
    Mark face;  ///< Has no size when there is no upright face.
    double yaw = 0;

    face::GreyView view() const { return {grey.data, {grey.cols, grey.rows}, static_cast<int>(grey.step)}; }
};

/// A face of `faceSize` pixels and its surroundings.
Scene closeUp(const Photo& photo, double faceSize, cv::RNG& random);

/// A whole frame of things that could be mistaken for faces: scenery, and mostly a photograph on top of it.
Scene clutter(const Photo& photo, const std::vector<cv::Mat1b>& scenery, cv::RNG& random);

/// The photograph untouched in the middle of a grey frame, scaled down only to fit.
cv::Mat1b framed(const Photo& photo);
/// Where a point of the photograph lies in that frame.
cv::Point2d inFrame(const Photo& photo, cv::Point2d point);

/// As likely to fall in one octave as in another.
double logUniform(double low, double high, cv::RNG& random);

}  // namespace train
