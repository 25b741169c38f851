#pragma once

#include <opencv2/core/mat.hpp>

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace panorama {

struct FrameNode {
    /// The slot in memory, or the number of the spill file.
    int index = 0;
    /// Against the frame kept before it.
    cv::Point offset;
    bool spilled = false;
    /// Its spill file could not be written.
    bool lost = false;
};

/// The kept frames of a sweep: the first few in memory, the others in files of raw rows.
class FrameStore {
public:
    static constexpr int kCapacity = 20;

    FrameStore(cv::Size frame, int pitch, int slots, std::filesystem::path spillFolder);

    /// Whether `frame` has the pitch and at least the bytes of the frames stored here.
    bool accepts(std::span<const std::uint8_t> frame, int pitch) const;
    /// An accepted frame as a picture, without a copy.
    cv::Mat4b view(std::span<const std::uint8_t> frame) const;

    /// Copies an accepted frame. False when the table is full.
    bool add(std::span<const std::uint8_t> frame, cv::Point offset);
    const std::vector<FrameNode>& nodes() const { return nodes_; }

    /// Empty when the frame is lost. A spilled frame is read over the first one, so frames are loaded in order, once.
    std::optional<cv::Mat4b> load(const FrameNode& node);

private:
    std::span<std::uint8_t> slot(int index);
    std::filesystem::path GetSrcImgTargetPath(int index) const;

    cv::Size frame_;
    int pitch_;
    std::size_t frameBytes_;
    int slots_;
    std::filesystem::path spillFolder_;
    std::vector<std::uint8_t> memory_;
    std::vector<FrameNode> nodes_;
};

}  // namespace panorama
