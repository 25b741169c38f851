#include "capture/analysis/PMKWrapper.h"

#include "capture/RMKMediaSessionConfig.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/image/Image.h"

using panorama::Direction;
using panorama::Result;

namespace {

constexpr int kMaxKeptFrames = 8;
constexpr double kReportDelay = 0.5;
constexpr double kThumbnailDensity = 2;
/// Of the frame's long side.
constexpr float kOffsetUnit = 1.0f / 16;

void logFailure(Result result) {
    if (result != Result::Ok)
        base::logWarning("RV_PmkProcessSrcImgList_OptNewAlg failed. Error code is %d.", result);
}

RMKMemObject convertResultImage(const panorama::ResultImage& canvas) {
    const QSize size(canvas.rect.right - canvas.rect.left, canvas.rect.bottom - canvas.rect.top);
    if (!canvas.pixels || size.isEmpty())
        return {};
    const uint8_t* corner = canvas.pixels + ptrdiff_t{canvas.rect.top} * canvas.pitch + 3 * canvas.rect.left;
    return RMKMemObject(QImage(corner, size.width(), size.height(), canvas.pitch, QImage::Format_BGR888));
}

}  // namespace

void PMKWrapper::reset() {
    isWorking_ = false;
    sweep_.reset();
    resultData_ = {};
    reportTimer_.stop();
}

void PMKWrapper::startWork() {
    reset();
    sweep_ = std::make_shared<Sweep>();
    sweep_->held = RMKMediaSessionConfig::validDeviceOrientation();
    isWorking_ = true;
}

void PMKWrapper::stopWork() {
    if (!std::exchange(isWorking_, false))
        return;
    reportTimer_.stop();
    enqueue([this](Sweep& sweep) { postProcessTask(sweep); });
    delegate_.notify(&PMKDelegate::pmkPostProcessStart);
}

void PMKWrapper::cancelWork() {
    reset();
    delegate_.notify(&PMKDelegate::pmkPostProcessStart);
}

void PMKWrapper::enqueue(std::function<void(Sweep&)> step) {
    base::post(this, [this, sweep = sweep_, step = std::move(step)] {
        if (sweep == sweep_)
            step(*sweep);
    });
}

void PMKWrapper::preProcessFrame(const RMKMemObject& frame) {
    if (!isWorking_)
        return;
    const int number = sweep_->frameCounter++;
    if (!std::exchange(sweep_->canAcceptFrame, false))
        return;
    const int gap = number - std::exchange(sweep_->lastUsedFrame, number) - 1;
    enqueue([this, frame, gap](Sweep& sweep) { preProcessTask(sweep, frame.withOrientation(sweep.held), gap); });
}

void PMKWrapper::initPMKLib(Sweep& sweep, const RMKMemObject& upright) {
    const QString spillFolder = base::libraryPath("PMKTemp");
    base::removePath(spillFolder);
    base::makeFolder(spillFolder);
    RV_PMK_SetImgsInBufferNum(kMaxKeptFrames);
    logFailure(RV_Init_Video_PMK_BGRA(sweep.engine, upright.imageSize().width(), upright.imageSize().height(),
                                      upright.lineBytes(), spillFolder.toStdString()));
    sweep.isInited = true;
}

void PMKWrapper::preProcessTask(Sweep& sweep, const RMKMemObject& upright, int gap) {
    if (!sweep.isInited)
        initPMKLib(sweep, upright);
    RV_PMK_SetParameter(sweep.engine, panorama::Parameter::FrameGap, gap);
    const Result result =
        RV_PmkPreProcessCurImg_OptNewAlg(sweep.engine, {upright.mem(), upright.size()}, upright.lineBytes());

    const int longSide = std::max(upright.imageSize().width(), upright.imageSize().height());
    delegate_.notify(&PMKDelegate::pmkUpdateOffset,
                     RV_PmkGetFrmAccOffsetInVertDir(sweep.engine) / (longSide * kOffsetUnit));

    if (result == Result::MustStop || result == Result::MovedBack) {
        base::logInfo("PMK work error! code : %d", static_cast<int>(result) - static_cast<int>(Result::NotKept));
        sweep.canAcceptFrame = forceStop();
    } else {
        sweep.canAcceptFrame = result != Result::Kept || didKeep(sweep, upright);
    }
}

bool PMKWrapper::didKeep(Sweep& sweep, const RMKMemObject& upright) {
    const auto direction =
        static_cast<Direction>(RV_PMK_GetParameter(sweep.engine, panorama::Parameter::SweepDirection).value_or(0));
    if (sweep.direction == Direction::None && direction == Direction::Right) {
        sweep.direction = direction;
        delegate_.notify(&PMKDelegate::pmkChooseMotionDir, static_cast<int>(direction));
    }
    if (direction != sweep.direction)
        return forceStop();

    const QSize thumbnail = (thumbSize_ * kThumbnailDensity).toSize();
    delegate_.notify(&PMKDelegate::pmkNewFrameInProcess, image::Image(upright.image()).resized(thumbnail));
    if (++sweep.keptFrames < kMaxKeptFrames || !delegate_)
        return true;
    if (isWorking_)
        reportTimer_.start(kReportDelay, [this] { forceStop(); });
    return false;
}

bool PMKWrapper::forceStop() {
    const auto delegate = delegate_.lock();
    if (delegate)
        delegate->pmkProcessForceStop();
    return !delegate;
}

void PMKWrapper::postProcessTask(Sweep& sweep) {
    if (sweep.isInited) {
        logFailure(RV_PmkProcessSrcImgList_OptNewAlg(sweep.engine));
        resultData_ = convertResultImage(RV_PmkGetResultImgInfo(sweep.engine));
        RV_Uninit_Video_PMK_WholeProcess(sweep.engine);
    }
    reportTimer_.start(kReportDelay, [this] { delegate_.notify(&PMKDelegate::pmkPostProcessFinish); });
}
