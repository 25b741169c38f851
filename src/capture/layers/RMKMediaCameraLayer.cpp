#include "capture/layers/RMKMediaCameraLayer.h"

#include "capture/RMKMediaSessionConfig.h"
#include "capture/Shot.h"
#include "capture/analysis/RMKPanoramaTask.h"
#include "capture/analysis/RMKSmileDetectionTask.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/saving/StillFiles.h"
#include "common/CaptureNotifications.h"
#include "effects/splash/ColorPick.h"
#include "platform/av/CaptureSession.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"
#include "platform/image/Codec.h"
#include "platform/ui/Application.h"
#include "render/REKEffectModel.h"
#include "render/RMKSprite.h"

namespace {

using Config = RMKMediaSessionConfig;

const QString kPreviewTextureKey = QStringLiteral("PreviewTexture");
constexpr int kPickReach = 10;
constexpr int kFramesPerExposureReading = 5;

/// From a fraction of the flipped and zoomed view to a pixel of the frame, along one axis.
int pixelAt(double fraction, bool flipped, double zoom, int side) {
    return static_cast<int>(side * (flipped ? 1 - fraction : fraction) / zoom + side * 0.5 * (1 - 1 / zoom));
}

void storeStill(const capture::Shot& shot, const QByteArray& jpeg, QSize size, const image::Metadata& tags) {
    if (capture::writeAndConfirm(base::libraryPath(shot.stillImagePath), jpeg))
        return shot.session->cameraLayerDidCapture(shot, size, tags);
    if (!jpeg.isEmpty())
        base::notifications().post(kPhotoNotWrittenNotification);
    shot.session->cameraLayerCaptureDidFailed(shot);
}

}  // namespace

RMKMediaCameraLayer::RMKMediaCameraLayer(const std::shared_ptr<RMKCameraImport>& import)
    : RMKMediaLayer(import), camera_(import), thirdPartyRunLoop_(std::make_unique<RMKThirdPartyRunLoop>()) {
    importImageSize_ = Config::sizeOfPreset(import->sessionPreset(), import->position(), Config::SizeType::Preview);
}

RMKMediaCameraLayer::~RMKMediaCameraLayer() = default;

int RMKMediaCameraLayer::transDirection(device::Orientation held) {
    switch (held) {
    case device::Orientation::Portrait: return 1;
    case device::Orientation::LandscapeLeft: return 3;
    case device::Orientation::LandscapeRight: return 2;
    default: return 0;
    }
}

void RMKMediaCameraLayer::processImportFrame(av::VideoFrame& frame) {
    if (!ui::Application::instance().isActive() || !effectInfo() || !gl::Director::shared().context())
        return;
    if (const auto scope = gl::RenderScope::tryEnter())
        showFrame(frame.pixels);
    else
        return;

    handToAnalysis(frame.pixels);
    delegate_.notify(&RMKMediaLayerDelegate::cameraLayerProcessVideo, *this, frame);
    if (supportISO_ || supportColor_)
        broadcast(frame.exposure);
}

void RMKMediaCameraLayer::processImportAudio(const av::AudioBuffer& sound) {
    delegate_.notify(&RMKMediaLayerDelegate::cameraLayerProcessAudio, *this, sound);
}

// A size is news when it is not the last frame's, or not the one on record for this preset and camera.
bool RMKMediaCameraLayer::learnFrameSize(QSize size) {
    const auto camera = camera_.lock();
    const QSize learned = Config::sizeOfPreset(camera->sessionPreset(), camera->position(), Config::SizeType::Preview);
    if (std::exchange(importImageSize_, size) == size && learned == size)
        return false;
    Config::setSize(size, camera->sessionPreset(), camera->position(), Config::SizeType::Preview);
    base::notifications().post(kRMKMediaSessionNewFrameSizeDidReceivedNotification);
    return true;
}

void RMKMediaCameraLayer::showFrame(const QImage& pixels) {
    const bool isNewSize = learnFrameSize(pixels.size());
    const auto& model = sprite_->model();
    const bool isNewEffect = !model || !model->effectInfo() || model->effectInfo()->effectID != effectInfo()->effectID;
    if (isNewEffect)
        settings_.resetShape(*effectInfo());

    auto texture = capture::cachedTexture(kPreviewTextureKey, pixels);
    if (isNewSize || isNewEffect) {
        const QPointF zoom(settings_.contentScaleX, settings_.contentScaleY);
        sprite_ = std::make_shared<RMKSprite>(std::move(texture));
        sprite_->setModel(std::make_shared<REKEffectModel>(effectInfo(), importImageSize_, zoom));
    } else {
        sprite_->setTexture(std::move(texture));
    }

    if (isColorSplash() && !settings_.isColorLocked)
        pickColor(pixels);
    settings_.direction = transDirection(Config::validDeviceOrientation());
    applySettings();
}

void RMKMediaCameraLayer::pickColor(const QImage& pixels) {
    const QPointF point = settings_.decolorPosition;
    getColorSelectedFromSource(settings_.decolorSelected, pixels.constBits(), kPickReach,
                               static_cast<int>(pixels.bytesPerLine()), pixels.width(), pixels.height(),
                               pixelAt(point.x(), settings_.flipX, settings_.contentScaleX, pixels.width()),
                               pixelAt(point.y(), settings_.flipY, settings_.contentScaleY, pixels.height()));
}

void RMKMediaCameraLayer::handToAnalysis(const QImage& pixels) {
    const auto& task = thirdPartyRunLoop_->task();
    if (!task || !task->isWorking())
        return;
    task->setCameraPosition(camera_->position());
    task->dataCache().addMemObject(RMKMemObject(pixels));
    thirdPartyRunLoop_->fire();
}

void RMKMediaCameraLayer::broadcast(const av::Exposure& exposure) {
    QVariantMap values;
    const bool readsExposure = supportISO_ && broadcastCount_ == 0;
    if (readsExposure) {
        values = {{kRMKImagePropertyExifISOSpeedRatings, QVariantList{exposure.iso}},
                  {kRMKImagePropertyExifFNumber, exposure.fNumber},
                  {kRMKImagePropertyExifFocalLength, exposure.focalLength},
                  {kRMKImagePropertyExifExposureTime, exposure.time}};
    }
    if (supportColor_ && (readsExposure || !supportISO_))
        values[kRMKImagePropertyDecolorSelected] = capture::packColor(settings_.decolorSelected);
    broadcastCount_ = (broadcastCount_ + 1) % kFramesPerExposureReading;
    base::notifications().post(kRMKMediaSessionISOAndColorInfoDidReceivedNotification, nullptr, values);
}

void RMKMediaCameraLayer::processImportStillFrame(const av::CapturedStill& still, const capture::Shot& shot) {
    if (still.error)
        base::logWarning("No photo was taken. %@", still.error->description);
    else
        Config::setSize(still.size, shot.preset, shot.position, Config::SizeType::Still);
    storeStill(shot, still.jpeg, still.size, still.metadata);
}

void RMKMediaCameraLayer::setSupportSmileDetection(bool support) {
    if (std::exchange(supportSmileDetection_, support) != support)
        updateThirdPartySetting();
}

void RMKMediaCameraLayer::setSupportPMK(bool support) {
    if (std::exchange(supportPMK_, support) != support)
        updateThirdPartySetting();
}

void RMKMediaCameraLayer::updateThirdPartySetting() {
    if (supportSmileDetection_)
        thirdPartyRunLoop_->start(std::make_shared<RMKSmileDetectionTask>());
    else if (supportPMK_)
        thirdPartyRunLoop_->start(std::make_shared<RMKPanoramaTask>());
    else
        thirdPartyRunLoop_->end();
}

void RMKMediaCameraLayer::setTaskWorking(bool working) {
    if (const auto task = thirdPartyRunLoop_->task())
        task->setIsWorking(working);
}

std::shared_ptr<PMKWrapper> RMKMediaCameraLayer::pmkWrapper() const {
    const auto task = std::dynamic_pointer_cast<RMKPanoramaTask>(thirdPartyRunLoop_->task());
    return task ? task->pmkWrapper() : nullptr;
}

void RMKMediaCameraLayer::setPmkDelegate(Weak<PMKDelegate> delegate) {
    if (const auto wrapper = pmkWrapper())
        wrapper->setDelegate(std::move(delegate));
}

void RMKMediaCameraLayer::cancelPMK() {
    if (const auto wrapper = pmkWrapper())
        wrapper->cancelWork();
}

void RMKMediaCameraLayer::savePMK(const capture::Shot& shot) {
    stopPMK();
    const auto wrapper = pmkWrapper();
    const QImage picture = wrapper ? wrapper->resultData().image() : QImage();
    storeStill(shot, picture.isNull() ? QByteArray() : image::encodeJpeg(image::Image(picture), 1), picture.size(), {});
}
