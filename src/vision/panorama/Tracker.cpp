#include "vision/panorama/Tracker.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <algorithm>

namespace panorama {
namespace {

constexpr int kMostPoints = 16;
constexpr std::size_t kFewestReliablePoints = 6;
constexpr std::size_t kTopUpBelow = 10;
constexpr double kCornerQuality = 0.1;
constexpr double kCornerDistance = 10;
constexpr int kPyramidLevels = 3;
/// New points should stay in view for this many measurements.
constexpr int kLookAhead = 10;

const cv::Size kWindow(5, 5);
const cv::TermCriteria kTermination(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.1);

/// Along one axis, where to look for new points: on the side from which the scene comes.
cv::Range searchRange(float displacementSum, int count, int length) {
    const auto half = static_cast<float>(count / 2);
    const float rounded = displacementSum > 0 ? displacementSum + half : displacementSum - half;
    const int travel = kLookAhead * static_cast<int>(rounded / static_cast<float>(count));
    const int third = length / 3;
    const int size = std::clamp(length - std::abs(travel), third, 2 * third);
    const int start = std::clamp(-travel, 0, length - size);
    return {start, start + size};
}

cv::Rect searchArea(cv::Point2f displacementSum, int count, cv::Size picture) {
    const cv::Range columns = searchRange(displacementSum.x, count, picture.width);
    const cv::Range rows = searchRange(displacementSum.y, count, picture.height);
    return {columns.start, rows.start, columns.size(), rows.size()};
}

}  // namespace

std::optional<cv::Point2f> Tracker::rv3d_AMCM_GlobalMatching_Offsetx_Float(const cv::Mat1b& gray) {
    // The caller overwrites its picture, so the pyramid must not share it.
    constexpr bool kShareInput = false;
    std::swap(previousPyramid_, currentPyramid_);
    cv::buildOpticalFlowPyramid(gray, currentPyramid_, kWindow, kPyramidLevels, true,
                                cv::BORDER_REFLECT_101 | cv::BORDER_ISOLATED, cv::BORDER_CONSTANT, kShareInput);

    const cv::Point2f sum = points_.size() >= kFewestReliablePoints ? CM_TrackingPoint() : cv::Point2f();
    if (points_.size() < kFewestReliablePoints) {
        points_.clear();
        CM_AddPointsToTracker(gray, {{}, gray.size()});
        return std::nullopt;
    }
    const auto count = static_cast<int>(points_.size());
    if (points_.size() < kTopUpBelow)
        CM_AddPointsToTracker(gray, searchArea(sum, count, gray.size()));
    return sum / count;
}

cv::Point2f Tracker::CM_TrackingPoint() {
    std::vector<cv::Point2f> moved;
    std::vector<std::uint8_t> found;
    std::vector<float> errors;
    cv::calcOpticalFlowPyrLK(previousPyramid_, currentPyramid_, points_, moved, found, errors, kWindow, kPyramidLevels,
                             kTermination);
    cv::Point2f sum;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (!found[i])
            continue;
        sum += moved[i] - points_[i];
        points_[kept++] = moved[i];
    }
    points_.resize(kept);
    return sum;
}

void Tracker::CM_AddPointsToTracker(const cv::Mat1b& gray, cv::Rect area) {
    if (area.empty())
        return;
    std::vector<cv::Point2f> corners;
    cv::goodFeaturesToTrack(gray(area).clone(), corners, kMostPoints - static_cast<int>(points_.size()), kCornerQuality,
                            kCornerDistance);
    for (const cv::Point2f& corner : corners)
        points_.push_back(corner + cv::Point2f(area.tl()));
}

}  // namespace panorama
