#include "vision/panorama/Panorama.h"

#include "vision/panorama/Engine.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <atomic>

using namespace panorama;

namespace {

constexpr int kFewestFramesInMemory = 6;

std::atomic<int> g_pmk_buffer_img_num = 0;

template <typename Work>
Result reportingNoMemory(Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return Result::NoMemory;
    } catch (const cv::Exception& error) {
        if (error.code != cv::Error::StsNoMem)
            throw;
        return Result::NoMemory;
    }
}

}  // namespace

void EngineDeleter::operator()(Engine* engine) const {
    std::default_delete<Engine>()(engine);
}

int RV_PMK_SetImgsInBufferNum(int count) {
    g_pmk_buffer_img_num = count;
    return count;
}

Result RV_Init_Video_PMK_BGRA(Handle& handle, int width, int height, int pitch,
                              const std::filesystem::path& spillFolder) {
    handle.reset();
    if (width <= 0 || height <= 0 || pitch / kBgraBytes < width)
        return Result::BadArgument;
    const int slots = std::clamp(g_pmk_buffer_img_num.load(), kFewestFramesInMemory, FrameStore::kCapacity);
    return reportingNoMemory([&] {
        handle.reset(std::make_unique<Engine>(cv::Size(width, height), pitch, slots, spillFolder).release());
        return Result::Ok;
    });
}

void RV_Uninit_Video_PMK_WholeProcess(Handle& handle) {
    handle.reset();
}

void RV_PMK_SetParameter(const Handle& handle, Parameter id, int value) {
    if (handle && id == Parameter::FrameGap)
        handle->addDroppedFrames(value);
}

std::optional<int> RV_PMK_GetParameter(const Handle& handle, Parameter id) {
    if (!handle || id != Parameter::SweepDirection)
        return std::nullopt;
    return static_cast<int>(handle->adoptedDirection());
}

int RV_PmkGetFrmAccOffsetInVertDir(const Handle& handle) {
    return handle ? handle->verticalDrift() : 0;
}

Result RV_PmkPreProcessCurImg_OptNewAlg(const Handle& handle, std::span<const std::uint8_t> frame, int pitch) {
    return handle ? handle->preProcess(frame, pitch) : Result::BadArgument;
}

Result RV_PmkProcessSrcImgList_OptNewAlg(const Handle& handle) {
    return handle ? reportingNoMemory([&] { return handle->stitch(); }) : Result::BadArgument;
}

ResultImage RV_PmkGetResultImgInfo(const Handle& handle) {
    return handle ? handle->result() : ResultImage{};
}
