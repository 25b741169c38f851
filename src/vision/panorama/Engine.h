#pragma once

#include "vision/panorama/FrameStore.h"
#include "vision/panorama/MotionStep.h"
#include "vision/panorama/Pixels.h"
#include "vision/panorama/Projection.h"
#include "vision/panorama/Stitcher.h"
#include "vision/panorama/Tracker.h"

namespace panorama {

/// What a handle stands for: samples the camera's frames, keeps those far enough apart, and has them stitched.
class Engine {
public:
    Engine(cv::Size frame, int pitch, int slots, const std::filesystem::path& spillFolder);

    void addDroppedFrames(int count) { skipCounter_ += count; }
    Result preProcess(std::span<const std::uint8_t> frame, int pitch);
    Direction adoptedDirection() const { return adoptedDirection_; }
    int verticalDrift() const;

    /// Runs once; afterwards no frame is accepted.
    Result stitch();
    ResultImage result() const;

private:
    void RV_PmkPreProcessFirImg_OptNewAlg(std::span<const std::uint8_t> frame);
    bool takeSample();
    Result processSample(std::span<const std::uint8_t> frame);
    /// How far the scene moved since the last call, in measured pixels. Empty when tracking failed.
    std::optional<cv::Point2f> RV_PMK_GetCoarseMotionInfo_Opt(const cv::Mat4b& frame);

    cv::Size frame_;
    int reduction_;
    FrameStore frames_;
    Projection projection_;
    cv::Mat1b gray_;
    cv::Mat1b projectedGray_;
    Tracker tracker_;
    MotionStep motion_;
    std::optional<Stitcher> stitcher_;
    Direction adoptedDirection_ = Direction::None;
    int skipCounter_ = 0;
    bool stopped_ = false;
};

}  // namespace panorama
