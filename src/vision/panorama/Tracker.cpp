#include "vision/panorama/Tracker.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <algorithm>
#include <functional>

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
/// A point strays when its displacement differs from the others' by this many pixels plus this share of theirs.
constexpr double kStrayDistance = 1;
constexpr double kStrayShare = 0.05;

const cv::Size kWindow(5, 5);
const cv::TermCriteria kTermination(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.1);

struct Track {
    cv::Point2f position;
    cv::Point2f displacement;
};

/// Keeps the largest group of tracks that moved alike. The small window often reports a point as found that has stuck
/// to the border or jumped to a look-alike, and one such point in the mean costs a strip of the panorama.
void dropStrays(std::vector<Track>& tracks) {
    const auto movesLike = [](cv::Point2f displacement) {
        const double tolerance = kStrayDistance + kStrayShare * cv::norm(displacement);
        return [=](const Track& track) { return cv::norm(track.displacement - displacement) <= tolerance; };
    };
    const auto support = [&](const Track& track) {
        return std::ranges::count_if(tracks, movesLike(track.displacement));
    };
    std::erase_if(tracks, std::not_fn(movesLike(std::ranges::max(tracks, {}, support).displacement)));
}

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

    const std::optional<cv::Point2f> sum = CM_TrackingPoint();
    const auto count = static_cast<int>(points_.size());
    if (sum && points_.size() < kTopUpBelow)
        CM_AddPointsToTracker(gray, searchArea(*sum, count, gray.size()));
    if (!sum || points_.size() < kFewestReliablePoints) {
        points_.clear();
        CM_AddPointsToTracker(gray, {{}, gray.size()});
    }
    return sum ? std::optional(*sum / count) : std::nullopt;
}

std::optional<cv::Point2f> Tracker::CM_TrackingPoint() {
    if (points_.size() < kFewestReliablePoints)
        return std::nullopt;
    std::vector<cv::Point2f> moved;
    std::vector<std::uint8_t> found;
    std::vector<float> errors;
    cv::calcOpticalFlowPyrLK(previousPyramid_, currentPyramid_, points_, moved, found, errors, kWindow, kPyramidLevels,
                             kTermination);
    std::vector<Track> tracks;
    for (std::size_t i = 0; i < moved.size(); ++i)
        if (found[i])
            tracks.push_back({moved[i], moved[i] - points_[i]});
    if (tracks.size() < kFewestReliablePoints)
        return std::nullopt;

    dropStrays(tracks);
    points_.clear();
    cv::Point2f sum;
    for (const Track& track : tracks) {
        points_.push_back(track.position);
        sum += track.displacement;
    }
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
