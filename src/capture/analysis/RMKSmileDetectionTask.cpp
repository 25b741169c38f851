#include "capture/analysis/RMKSmileDetectionTask.h"

#include "capture/RMKMediaSessionConfig.h"
#include "common/CaptureNotifications.h"
#include "platform/base/NotificationCenter.h"

using device::Orientation;

namespace {

constexpr int kLongestSide = 639;
constexpr ZQFDMode kMode = ZQFDMode::QuickVideo;

void BGRA2Gray(const RMKMemObject& picture, std::vector<uint8_t>& gray) {
    const uint8_t* pixel = picture.mem();
    gray.resize(picture.size() / 4);
    for (uint8_t& level : gray) {
        level = static_cast<uint8_t>((117 * pixel[0] + 601 * pixel[1] + 306 * pixel[2] + 512) >> 10);
        pixel += 4;
    }
}

}  // namespace

Orientation capture::turnForDetection(Orientation held, av::CameraPosition position, bool isiOS6) {
    if (position != av::CameraPosition::Front)
        return held;
    switch (held) {
    case Orientation::Portrait: return isiOS6 ? Orientation::PortraitUpsideDown : held;
    case Orientation::PortraitUpsideDown: return isiOS6 ? Orientation::Portrait : held;
    case Orientation::LandscapeLeft: return Orientation::LandscapeRight;
    default: return Orientation::LandscapeLeft;
    }
}

QRectF capture::faceRectForDisplay(const ZQRect& face, QSize uprightFrame, Orientation held, bool mirrored) {
    const double width = double(face.width) / uprightFrame.width();
    const double height = double(face.height) / uprightFrame.height();
    const double left = double(face.x) / uprightFrame.width();
    const double top = double(face.y) / uprightFrame.height();
    const double right = 1 - left - width;
    const double bottom = 1 - top - height;
    switch (held) {
    case Orientation::Portrait: return {top, mirrored ? right : left, height, width};
    case Orientation::PortraitUpsideDown: return {bottom, mirrored ? left : right, height, width};
    case Orientation::LandscapeRight: return {mirrored ? left : right, top, width, height};
    default: return {mirrored ? right : left, bottom, width, height};
    }
}

RMKSmileDetectionTask::RMKSmileDetectionTask() : workBuffer_(RVMalloc(kZQWorkBufferSize)) {
    if (workBuffer_) {
        std::fill_n(workBuffer_.get(), kZQWorkBufferSize, 0);
        fdLibHandle_ = {.pBuffer = workBuffer_.get(), .BufferLen = kZQWorkBufferSize};
    }
}

bool RMKSmileDetectionTask::prepareEngine(const Setup& setup) {
    if (std::exchange(setup_, setup) != setup) {
        fdParam_.width = setup.size.width();
        fdParam_.height = setup.size.height();
        isEngineReady_ = FD_ZQInit(fdLibHandle_, fdParam_, kMode);
    }
    return isEngineReady_;
}

void RMKSmileDetectionTask::action() {
    if (!isWorking())
        return;
    const Orientation held = RMKMediaSessionConfig::validDeviceOrientation();
    const av::CameraPosition position = cameraPosition();
    const bool isiOS6 = RMKMediaSessionConfig::isiOS6();
    const RMKMemObject upright =
        nextFrame(kLongestSide).withOrientation(capture::turnForDetection(held, position, isiOS6));

    std::array<ZQRect, kZQMaxFaces> faces;
    std::array<uint8_t, kZQMaxFaces> levels{};
    int count = 0;
    if (!upright.isEmpty() && prepareEngine({upright.imageSize(), position})) {
        BGRA2Gray(upright, gray_);
        count = FD_ZQProcess(fdLibHandle_, fdParam_, gray_.data(), kMode, faces, levels);
    }

    const bool mirrored = position == av::CameraPosition::Front && !isiOS6;
    QVariantList rects;
    for (const ZQRect& face : std::span(faces).first(count))
        rects << capture::faceRectForDisplay(face, upright.imageSize(), held, mirrored);
    base::notifications().post(
        kRMKMediaSessionFaceDetectRectDidReceivedNotification, nullptr,
        {{kRMKImagePropertyFaceRects, rects},
         {kRMKImagePropertySmileLevels, QByteArray(reinterpret_cast<char*>(levels.data()), count)}});
}
