#include "vision/panorama/FrameStore.h"

#include <algorithm>
#include <fstream>

namespace panorama {
namespace {

bool SaveSrcImgToFile(std::span<const std::uint8_t> frame, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(frame.data()), std::ssize(frame));
    file.close();
    return !file.fail();
}

bool LoadSrcImgFromFile(std::span<std::uint8_t> frame, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(frame.data()), std::ssize(frame));
    return !file.fail();
}

}  // namespace

FrameStore::FrameStore(cv::Size frame, int pitch, int slots, std::filesystem::path spillFolder)
    : frame_(frame), pitch_(pitch), frameBytes_(static_cast<std::size_t>(pitch) * frame.height), slots_(slots),
      spillFolder_(std::move(spillFolder)), memory_(frameBytes_ * slots) {}

bool FrameStore::accepts(std::span<const std::uint8_t> frame, int pitch) const {
    return pitch == pitch_ && frame.size() >= frameBytes_;
}

cv::Mat4b FrameStore::view(std::span<const std::uint8_t> frame) const {
    // OpenCV has no read-only picture; the engine never writes to a frame.
    return cv::Mat(frame_, CV_8UC4, const_cast<std::uint8_t*>(frame.data()), pitch_);
}

bool FrameStore::add(std::span<const std::uint8_t> frame, cv::Point offset) {
    const auto count = static_cast<int>(nodes_.size());
    if (count == kCapacity)
        return false;
    const bool spilled = count >= slots_;
    FrameNode node{.index = spilled ? count - slots_ : count, .offset = offset, .spilled = spilled};
    if (spilled)
        node.lost = !SaveSrcImgToFile(frame.first(frameBytes_), GetSrcImgTargetPath(node.index));
    else
        std::ranges::copy(frame.first(frameBytes_), slot(node.index).begin());
    nodes_.push_back(node);
    return true;
}

std::optional<cv::Mat4b> FrameStore::load(const FrameNode& node) {
    if (!node.spilled)
        return view(slot(node.index));
    if (node.lost || !LoadSrcImgFromFile(slot(0), GetSrcImgTargetPath(node.index)))
        return std::nullopt;
    return view(slot(0));
}

std::span<std::uint8_t> FrameStore::slot(int index) {
    return std::span(memory_).subspan(frameBytes_ * index, frameBytes_);
}

std::filesystem::path FrameStore::GetSrcImgTargetPath(int index) const {
    return spillFolder_ / (std::to_string(index) + ".data");
}

}  // namespace panorama
