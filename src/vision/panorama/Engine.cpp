#include "vision/panorama/Engine.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace panorama {
namespace {

/// Frames skipped between two measurements.
constexpr int kSamplingInterval = 2;
/// Frames with a side this long are measured at half size.
constexpr int kHalvingSide = 640;
/// More portrait frames than this cannot fit the canvas. For landscape frames the table fills first.
constexpr std::size_t kMostPortraitFrames = 17;

}  // namespace

Engine::Engine(cv::Size frame, int pitch, int slots, const std::filesystem::path& spillFolder)
    : frame_(frame), reduction_(std::max(frame.width, frame.height) >= kHalvingSide ? 2 : 1),
      frames_(frame, pitch, slots, spillFolder), projection_(frame), gray_(frame),
      projectedGray_(cv::Mat1b::zeros(frame / reduction_)), motion_(frame, reduction_) {}

Result Engine::preProcess(std::span<const std::uint8_t> frame, int pitch) {
    if (stitcher_ || !frames_.accepts(frame, pitch))
        return Result::BadArgument;
    const bool sampled = takeSample();
    if (frames_.nodes().empty()) {
        RV_PmkPreProcessFirImg_OptNewAlg(frame);
        return Result::Kept;
    }
    return sampled ? processSample(frame) : Result::NotKept;
}

int Engine::verticalDrift() const {
    return stitcher_ ? 0 : static_cast<int>(motion_.accumulated().y);
}

void Engine::RV_PmkPreProcessFirImg_OptNewAlg(std::span<const std::uint8_t> frame) {
    frames_.add(frame, {});
    // Tracking starts at this very frame: motion missed here would be a strip missing at the first seam.
    RV_PMK_GetCoarseMotionInfo_Opt(frames_.view(frame));
}

bool Engine::takeSample() {
    const bool due = skipCounter_ >= kSamplingInterval;
    skipCounter_ = due ? 0 : skipCounter_ + 1;
    return due;
}

Result Engine::processSample(std::span<const std::uint8_t> frame) {
    if (isVertical(motion_.direction()))
        return Result::MustStop;
    if (stopped_)
        return Result::NotKept;
    const std::optional<cv::Point2f> displacement = RV_PMK_GetCoarseMotionInfo_Opt(frames_.view(frame));
    if (!displacement)
        return Result::NotKept;

    const Motion motion = motion_.RV_DoMotion_EST_OFT(*displacement);
    if (motion.result == Result::NotKept)
        return Result::NotKept;
    if (motion.result != Result::Kept) {
        stopped_ = true;
        return Result::MustStop;
    }
    if (!frames_.add(frame, motion.offset))
        return Result::TableFull;
    adoptedDirection_ = motion_.direction();
    stopped_ = frame_.width < frame_.height && frames_.nodes().size() > kMostPortraitFrames;
    return Result::Kept;
}

std::optional<cv::Point2f> Engine::RV_PMK_GetCoarseMotionInfo_Opt(const cv::Mat4b& frame) {
    if (reduction_ > 1) {
        projection_.ProjImgCylDown2x2BGRA2GRAY_PreDef(frame, projectedGray_);
    } else {
        ImgConvertBGRA2GrayOpt(frame, gray_);
        projection_.ProjImgCylGRAY2GRAY_PreDef(gray_, projectedGray_);
    }
    try {
        return tracker_.rv3d_AMCM_GlobalMatching_Offsetx_Float(projectedGray_).value_or(cv::Point2f());
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
}

Result Engine::stitch() {
    if (stitcher_)
        return Result::BadArgument;
    const Direction direction = motion_.direction();
    stitcher_.emplace(frame_, direction, static_cast<int>(frames_.nodes().size()));
    cv::Mat3b projected = cv::Mat3b::zeros(frame_);
    for (const FrameNode& node : frames_.nodes()) {
        const std::optional<cv::Mat4b> frame = frames_.load(node);
        if (!frame)
            return Result::FrameLost;
        projection_.ProjImgCylBGRA2BGR_PreDef(*frame, projected);
        const Result result = stitcher_->add(projected, node.offset);
        if (result != Result::Ok || !isHorizontal(direction))
            return result;
    }
    return Result::Ok;
}

ResultImage Engine::result() const {
    return stitcher_ ? stitcher_->result() : ResultImage{};
}

}  // namespace panorama
