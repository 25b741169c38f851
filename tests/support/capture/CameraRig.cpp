#include "support/capture/CameraRig.h"

#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/outputs/RMKMediaPreviewOutput.h"
#include "capture/outputs/RMKMediaVideoFileOutput.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"
#include "render/RVCategory.h"
#include "support/gl/Engine.h"

#include <QFileInfo>

namespace test {

CameraRig::CameraRig() {
    startEngine();
    RMKMediaSession::setIsiOS6(true);
    RMKMediaSession::selfDetectConfiguration();
    RMKMediaSession::addSearchPath(base::documentsPath());
    RMKMediaSession::addSearchPath(base::libraryPath());
    session->setRunloopMode(RMKMediaSession::RunloopMode::FramesOnly);

    for (const QString& name :
         {kRMKMediaSessionPhotoDidCapturedNotification, kRMKMediaSessionPhotoDidFinishedNotification,
          kRMKMediaSessionPhotoDidFailedNotification, kRMKMediaSessionVideoDidFinishedNotification,
          kRMKMediaSessionVideoDidFailedNotification, kRMKMediaSessionNewFrameSizeDidReceivedNotification,
          kRMKMediaSessionISOAndColorInfoDidReceivedNotification,
          kRMKMediaSessionFaceDetectRectDidReceivedNotification}) {
        base::notifications().addObserver(this, name, [this](const base::Notification& notification) {
            const std::scoped_lock lock(mutex_);
            heard_[notification.name].push_back(notification.userInfo);
        });
    }

    gl::Surface& surface = gl::Director::shared().surface();
    surface.setPresenter(base::tied(this, [this](const QImage& frame) { preview = frame; }));
    base::notifications().addObserver(this, kRMKMediaSessionNewFrameSizeDidReceivedNotification, [this, &surface] {
        const auto scope = gl::RenderScope::enterUnlessHeld();
        surface.resize(layer()->importImageSize());
    });
}

CameraRig::~CameraRig() {
    camera->stop();
}

void CameraRig::startPhoto(int effectID, av::Preset preset) {
    start(RMKMediaSession::Type::Photo, RMKCameraImport::VideoFrames | RMKCameraImport::StillImages, preset,
          std::make_shared<RMKMediaPhotoFileOutput>(), effectID);
}

void CameraRig::startVideo(int effectID) {
    start(RMKMediaSession::Type::Video, RMKCameraImport::VideoFrames | RMKCameraImport::Audio, av::Preset::Medium,
          std::make_shared<RMKMediaVideoFileOutput>(), effectID);
}

void CameraRig::start(RMKMediaSession::Type type, unsigned mode, av::Preset preset,
                      std::shared_ptr<RMKMediaOutput> file, int effectID) {
    session->setType(type);
    session->addImport(camera);
    camera->setSessionPreset(preset);
    camera->setMode(mode);
    session->createLayerForImport(camera, session->editor());
    session->removeOutput(std::exchange(fileOutput_, std::move(file)));
    if (!previewOutput_)
        previewOutput_ = std::make_shared<RMKMediaPreviewOutput>();
    for (const auto& output : {fileOutput_, previewOutput_}) {
        session->addOutput(output);
        session->connectOutput(output, session->editor());
    }
    layer()->setEffectInfo(RVCategory::effectInfoWithEffectID(effectID));
    camera->start();
}

void CameraRig::useCamera(av::CameraPosition position) {
    const bool front = position == av::CameraPosition::Front;
    camera->setPosition(position);
    camera->setVideoOrientation(front ? av::VideoOrientation::LandscapeLeft : av::VideoOrientation::LandscapeRight);
    camera->setVideoMirrored(front);
    layer()->setFlipX(front);
    layer()->setFlipY(front);
}

void CameraRig::hold(device::Orientation orientation) {
    device::setOrientation(orientation);
    RMKMediaSession::setValidDeviceOrientation(orientation);
}

QVariantMap CameraRig::photoInfo(const QString& name, QVariantMap values) const {
    values[kRMKMediaSessionPropertyFilePath] = name;
    if (!values.contains(kRMKMediaSessionPropertyPartialFilePath))
        values[kRMKMediaSessionPropertyPartialFilePath] = "PartialFiles/" + name;
    values[kRMKMediaSessionPropertyOrientation] = static_cast<int>(RMKMediaSession::validDeviceOrientation());
    values[kRMKMediaSessionPropertyPhotoFlipForFrontCamera] = camera->position() == av::CameraPosition::Front;
    return {{kRMKMediaSessionPropertyPhotoDictionary, values},
            {kRMKMediaSessionPropertyReservedDictionary, QVariantMap{{kReservedItemIDKey, name}}}};
}

QVariantMap CameraRig::movieInfo(const QString& path, QVariantMap values) {
    QVariantMap video{
        {kRMKMediaSessionPropertyFilePath, path},
        {kRMKMediaSessionPropertyPartialFilePath, base::libraryPath("PartialFiles/" + QFileInfo(path).fileName())},
        {kRMKMediaSessionPropertyVideoType, 3},
        {kRMKMediaSessionPropertyQualityType, 0}};
    video.insert(values);
    return {{kRMKMediaSessionPropertyVideoDictionary, video}};
}

std::vector<QVariantMap> CameraRig::heard(const QString& notification) const {
    const std::scoped_lock lock(mutex_);
    const auto found = heard_.find(notification);
    return found == heard_.end() ? std::vector<QVariantMap>() : found->second;
}

}  // namespace test
