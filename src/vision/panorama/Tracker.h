#pragma once

#include <opencv2/core/mat.hpp>

#include <optional>
#include <vector>

namespace panorama {

/// Follows a few corners from one grey picture to the next with pyramidal optical flow.
class Tracker {
public:
    /// The mean displacement of the scene since the previous picture, which had the same size.
    /// Empty when too few points could be followed; new ones are then chosen for the next call.
    std::optional<cv::Point2f> rv3d_AMCM_GlobalMatching_Offsetx_Float(const cv::Mat1b& gray);

private:
    /// Moves the points to the current picture, drops the lost ones, and returns the sum of the displacements.
    /// Empty when too few are found.
    std::optional<cv::Point2f> CM_TrackingPoint();
    void CM_AddPointsToTracker(const cv::Mat1b& gray, cv::Rect area);

    std::vector<cv::Mat> previousPyramid_;
    std::vector<cv::Mat> currentPyramid_;
    std::vector<cv::Point2f> points_;
};

}  // namespace panorama
