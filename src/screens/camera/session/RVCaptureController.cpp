#include "screens/camera/session/RVCaptureController.h"

#include "capture/RMKMediaSession.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/layers/RMKMediaCameraLayer.h"
#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/outputs/RMKMediaPreviewOutput.h"
#include "capture/outputs/RMKMediaVideoFileOutput.h"
#include "common/RVKLocationManager.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Text.h"
#include "platform/device/Usage.h"
#include "platform/gl/Director.h"
#include "platform/gl/TextureCache.h"
#include "render/RVCategory.h"
#include "screens/camera/RVModeInfo.h"
#include "screens/camera/actions/RVSequence.h"
#include "screens/camera/session/CaptureRules.h"
#include "screens/camera/session/RVFrontFlash.h"

namespace {

using library::MediaType;
using Position = RVCameraConfiguration::Position;

constexpr int kCameraImportTag = 1000;
constexpr int kSourceCamera = 1;
constexpr double kFrontFlashDuration = 0.3;

const RVCameraConfiguration& cameraSettings() {
    return RVConfiguration::instance().cameraConfiguration;
}

av::CameraPosition chosenCamera() {
    return camera::toCameraPosition(cameraSettings().cameraPosition);
}

RVCoordinate2D lastPosition() {
    const auto location = RVKLocationManager::sharedInstance().location();
    return location ? RVCoordinate2DMake(location->latitude, location->longitude) : RVCoordinate2D();
}

/// Stores the record of a file that is yet to be written, and lists it as in processing. Nothing, and the user is told,
/// when the database does not take it: the capture would never reach the gallery.
std::optional<RVAPVInfo> addPlaceholder(MediaType type, RVCoordinate2D position = {}) {
    const bool isMovie = type == MediaType::Video;
    RVAPVInfo record;
    record.setType(type);
    record.setSource(kSourceCamera);
    record.setCreatedTime(base::currentDate());
    record.setCoordinate2D(position);
    if (!isMovie)
        record.setAttachedEffectIDs(QString::number(cameraSettings().curEffectID()));
    if (!record.insertPlaceholder(isMovie ? "MOV_%d.mov" : "IMG_%d.jpg")) {
        base::notifications().post(isMovie ? kMovieNotWrittenNotification : kPhotoNotWrittenNotification);
        return std::nullopt;
    }
    return record;
}

void removePlaceholder(int itemID) {
    RVAPVInfo::deleteRecordWithItemID(itemID);
    RVAsynPhotoObserver::instance().removeProcessingItem(itemID);
}

}  // namespace

RVCaptureController::RVCaptureController(Weak<RVCaptureControllerDelegate> delegate)
    : delegate_(std::move(delegate)), mediaSession_(std::make_shared<RMKMediaSession>()),
      cameraImport_(std::make_shared<RMKCameraImport>()), previewOutput_(std::make_shared<RMKMediaPreviewOutput>()) {
    mediaSession_->setRunloopMode(RMKMediaSession::RunloopMode::FramesOnly);
    cameraImport_->setTag(kCameraImportTag);

    RVSequence::registerTarget(
        this, [this](const QVariantMap& data) { leaveView(data); }, RVActionLeaveView);
    RVSequence::registerTarget(
        this, [this] { capturePhoto(); }, RVActionCapturePhoto);
    RVSequence::registerTarget(
        this, [this] { useFrontFlash(); }, RVActionUseFrontFlash);

    observer_.observe(kRMKMediaSessionPhotoDidCapturedNotification, [this](auto& info) { photoDidEnd(info, true); });
    observer_.observe(kRMKMediaSessionPhotoDidFailedNotification, [this](auto& info) { photoDidEnd(info, false); });
    observer_.observe(kRMKMediaSessionVideoDidFinishedNotification, [this](auto& info) { movieDidEnd(info, true); });
    observer_.observe(kRMKMediaSessionVideoDidFailedNotification, [this](auto& info) { movieDidEnd(info, false); });
}

RVCaptureController::~RVCaptureController() {
    stopSkipFrame();
    abandonPanorama();
    cameraImport_->stop();
    previewOutput_.reset();
    mediaSession_.reset();
    gl::TextureCache::shared().removeUnusedTextures();
}

std::shared_ptr<RMKMediaCameraLayer> RVCaptureController::cameraLayer() const {
    return mediaSession_->cameraLayer();
}

template <typename Setter, typename... Arguments>
void RVCaptureController::setOnLayer(Setter setter, Arguments... arguments) const {
    if (const auto layer = cameraLayer())
        std::invoke(setter, *layer, arguments...);
}

void RVCaptureController::changeToPhotoMode(int modeID, int effectID) {
    abandonPanorama();
    cameraImport_->stop();
    RMKMediaSession::setIsOptimizedForPreview(!common::retinaSupported());
    if (mediaSession_->type() != RMKMediaSession::Type::Photo)
        rebuildGraph(true, modeID);
    cameraImport_->setMode(camera::cameraImportModeForMode(modeID, true));

    if (const auto layer = cameraLayer()) {
        const bool detectsSmiles = modeID == RVPhotoModeSmileShutter || modeID == RVPhotoModeFaceTimer;
        layer->setSupportSmileDetection(detectsSmiles);
        layer->setSupportPMK(modeID == RVPhotoModePanorama);
    }
    showEffectAndStart(effectID);
}

void RVCaptureController::changeToVideoMode(int modeID, int effectID) {
    abandonPanorama();
    cameraImport_->stop();
    RMKMediaSession::setIsOptimizedForPreview(false);
    if (mediaSession_->type() != RMKMediaSession::Type::Video)
        rebuildGraph(false, modeID);
    showEffectAndStart(effectID);
}

void RVCaptureController::rebuildGraph(bool isPhoto, int modeID) {
    RMKMediaSession& session = *mediaSession_;
    session.setType(isPhoto ? RMKMediaSession::Type::Photo : RMKMediaSession::Type::Video);
    if (session.canAddImport(cameraImport_))
        session.addImport(cameraImport_);

    beginConfiguration();
    cameraImport_->setSessionPreset(camera::presetFor(RVConfiguration::instance()));
    cameraImport_->setMode(camera::cameraImportModeForMode(modeID, isPhoto));
    session.createLayerForImport(cameraImport_, session.editor());
    setCameraPosition(cameraSettings().cameraPosition);
    commitConfiguration();

    session.removeOutput(fileOutput_);
    if (isPhoto)
        fileOutput_ = std::make_shared<RMKMediaPhotoFileOutput>();
    else
        fileOutput_ = std::make_shared<RMKMediaVideoFileOutput>();
    for (const auto& output : {previewOutput_, fileOutput_}) {
        if (session.canAddOutput(output))
            session.addOutput(output);
        session.connectOutput(output, session.editor());
    }
}

void RVCaptureController::showEffectAndStart(int effectID) {
    setEffectID(effectID);
    const auto layer = cameraLayer();
    mediaSession_->editor()->setCanvasSize(layer ? layer->importImageSize() : QSize(0, 0));
    startCamera();
}

void RVCaptureController::startCamera() {
    cameraImport_->start();
}

void RVCaptureController::leaveView(const QVariantMap& data) {
    cameraImport_->stop();
    const auto target = static_cast<RVSceneTag>(data.value(camera::kTargetViewKey).toInt());
    frame::switchViewController(RVSceneTag::Capture, target, SceneDirection::FromBottom);
}

void RVCaptureController::startSkipFrame() {
    gl::Director::shared().setHasSkipFrame(true);
}

void RVCaptureController::stopSkipFrame() {
    gl::Director::shared().setHasSkipFrame(false);
}

bool RVCaptureController::supportCameraWithPosition(Position position) const {
    return RMKCameraImport::hasCameraWithPostion(camera::toCameraPosition(position));
}

bool RVCaptureController::supportFlash() const {
    return RMKCameraImport::hasFlashWithPostion(chosenCamera());
}

bool RVCaptureController::supportFocus() const {
    return RMKCameraImport::hasFocusWithPostion(chosenCamera());
}

bool RVCaptureController::supportExposure() const {
    return RMKCameraImport::hasExposureWithPostion(chosenCamera());
}

void RVCaptureController::beginConfiguration() {
    cameraImport_->beginCameraConfiguration();
}

void RVCaptureController::commitConfiguration() {
    cameraImport_->commitCameraConfiguration();
}

void RVCaptureController::setCameraQuality(av::Preset preset) {
    beginConfiguration();
    cameraImport_->setSessionPreset(preset);
    commitConfiguration();
}

void RVCaptureController::setCameraPosition(Position position) {
    const bool isFront = position == Position::Front;
    cameraImport_->setPosition(camera::toCameraPosition(position));
    cameraImport_->setVideoOrientation(isFront ? av::VideoOrientation::LandscapeLeft
                                               : av::VideoOrientation::LandscapeRight);
    cameraImport_->setVideoMirrored(isFront);
    setOnLayer(&RMKMediaLayer::setFlipX, isFront);
    setOnLayer(&RMKMediaLayer::setFlipY, isFront);
}

void RVCaptureController::setFlashMode(RVCameraConfiguration::Flash mode) {
    cameraImport_->setFlashMode(static_cast<av::LightMode>(mode));
}

void RVCaptureController::setTorchMode(RVCameraConfiguration::Torch mode) {
    cameraImport_->setTorchMode(static_cast<av::LightMode>(mode));
}

void RVCaptureController::setFocusMode(av::ControlMode mode) {
    cameraImport_->setFocusMode(mode);
}

void RVCaptureController::operationTouchChanged(QPointF point) {
    cameraImport_->setFocusPointOfInterest(point);
}

void RVCaptureController::exposurePointChanged(QPointF point) {
    cameraImport_->setExposurePointOfInterest(point);
}

void RVCaptureController::setZoomValue(double zoom) {
    setOnLayer(qOverload<float>(&RMKMediaLayer::setContentScale), static_cast<float>(zoom));
}

void RVCaptureController::setEffectID(int effectID) {
    const bool exists = RVCategory::allEffects().contains(QString::number(effectID));
    setOnLayer(&RMKMediaLayer::setEffectInfo,
               RVCategory::effectInfoWithEffectID(exists ? effectID : render::kNoEffectID));
}

void RVCaptureController::updateTiltShiftSetting(int shape, QPointF position, double radius, double angle) {
    // The two classic shapes and the rectangle are all bands; then there are the circle and the ellipse.
    constexpr std::array kLayerTypes{0, 0, 1, 0, 2};
    const auto layer = cameraLayer();
    if (!layer)
        return;
    if (shape >= 0 && shape < std::ssize(kLayerTypes))
        layer->setTiltshiftType(kLayerTypes[static_cast<size_t>(shape)]);
    layer->setTiltshiftPosition({static_cast<int>(position.x()), static_cast<int>(position.y())});
    layer->setTiltshiftRadius(static_cast<int>(radius));
    layer->setTiltshiftRollAngle(static_cast<int>(angle));
}

void RVCaptureController::operationColorTouchChanged(QPointF point) {
    setOnLayer(&RMKMediaLayer::setDecolorPosition, point);
}

void RVCaptureController::setDecolorLock(bool locked, std::uint32_t color) {
    setOnLayer(&RMKMediaLayer::setIsColorLocked, locked);
    if (locked)
        setOnLayer(qOverload<std::uint32_t>(&RMKMediaLayer::setDecolorSelected), color);
}

void RVCaptureController::setBroadcastISOInfo(bool broadcast) {
    setOnLayer(&RMKMediaCameraLayer::setSupportISO, broadcast);
}

void RVCaptureController::setBroadcastColorSplashInfo(bool broadcast) {
    setOnLayer(&RMKMediaCameraLayer::setSupportColor, broadcast);
}

void RVCaptureController::startSmileDetect() {
    setOnLayer(&RMKMediaCameraLayer::startSmileDetection);
}

void RVCaptureController::stopSmileDetect() {
    setOnLayer(&RMKMediaCameraLayer::stopSmileDetection);
}

void RVCaptureController::capturePhoto() {
    const auto record = addPlaceholder(MediaType::Photo, lastPosition());
    awaitPhoto(record, record && mediaSession_->capturePhotoWithInfo(
                                     camera::photoCaptureInfo(*record, RVConfiguration::instance())));
    device::logEvent("TakePhoto", camera::photoUsage(cameraSettings(), supportFlash()));
}

void RVCaptureController::useFrontFlash() {
    if (cameraImport_->position() == av::CameraPosition::Front && cameraSettings().isFrontFlashOn)
        RVFrontFlash::flash(kFrontFlashDuration);
}

void RVCaptureController::awaitPhoto(const std::optional<RVAPVInfo>& record, bool accepted) {
    if (accepted) {
        awaitedPhotos_.insert(record->itemID());
        return;
    }
    if (record)
        removePlaceholder(record->itemID());
    base::post(this, [this] { delegate_.notify(&RVCaptureControllerDelegate::photoDidFailed); });
}

void RVCaptureController::photoDidEnd(const QVariantMap& info, bool taken) {
    if (awaitedPhotos_.erase(camera::itemIDOf(info)) > 0) {
        delegate_.notify(taken ? &RVCaptureControllerDelegate::photoDidFinished
                               : &RVCaptureControllerDelegate::photoDidFailed);
    }
}

bool RVCaptureController::startVideo() {
    const auto record = addPlaceholder(MediaType::Video);
    if (!record)
        return false;
    if (!mediaSession_->startRecordingWithInfo(camera::movieCaptureInfo(*record, RVConfiguration::instance()))) {
        removePlaceholder(record->itemID());
        return false;
    }
    isRecording_ = true;
    awaitedMovies_.insert(record->itemID());
    return true;
}

void RVCaptureController::stopVideo() {
    isRecording_ = false;
    mediaSession_->stopRecording();
    device::logEvent("RecordVideo", camera::movieUsage(cameraSettings()));
}

void RVCaptureController::pauseRecord() {
    mediaSession_->pauseRecording();
}

void RVCaptureController::resumeRecord() {
    mediaSession_->resumeRecording();
}

void RVCaptureController::movieDidEnd(const QVariantMap& info, bool saved) {
    if (awaitedMovies_.erase(camera::itemIDOf(info)) > 0)
        delegate_.notify(&RVCaptureControllerDelegate::videoDidFinished, saved);
}

void RVCaptureController::startPMKWith(Weak<PMKDelegate> follower) {
    setOnLayer(&RMKMediaCameraLayer::setPmkDelegate, std::move(follower));
    const auto record = addPlaceholder(MediaType::Photo);
    const bool accepted =
        record && mediaSession_->startPMKWithInfo(camera::panoramaCaptureInfo(*record, RVConfiguration::instance()));
    if (accepted)
        panoramaID_ = record->itemID();
    awaitPhoto(record, accepted);
}

void RVCaptureController::stopPMK() {
    mediaSession_->stopPMK();
}

void RVCaptureController::finishPMK() {
    if (std::exchange(panoramaID_, std::nullopt))
        mediaSession_->finishPMK();
}

void RVCaptureController::cancelPMK() {
    abandonPanorama();
    mediaSession_->cancelPMK();
}

void RVCaptureController::abandonPanorama() {
    if (const auto itemID = std::exchange(panoramaID_, std::nullopt)) {
        awaitedPhotos_.erase(*itemID);
        removePlaceholder(*itemID);
    }
}
