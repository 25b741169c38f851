#include "screens/camera/session/CaptureRules.h"

#include "capture/CaptureInfo.h"
#include "capture/RMKMediaSessionConfig.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/outputs/RMKMediaVideoFileOutput.h"
#include "common/DeviceInfo.h"
#include "frame/RVConfiguration.h"
#include "library/ItemWrite.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Localization.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "render/RVCategory.h"
#include "screens/camera/RVModeInfo.h"

#include <QDir>

namespace camera {
namespace {

using Flash = RVCameraConfiguration::Flash;
using Torch = RVCameraConfiguration::Torch;

const QString kAuthor = QStringLiteral("Tessaline Glimmora");
constexpr QSizeF kPanoramaThumbSize{60, 60};

QString dateStamp(const QDateTime& time) {
    return base::formatDate(time, base::preferredLanguage() == "en" ? "MM/dd/yyyy" : "yyyy.MM.dd");
}

QVariantMap commonProperties(const RVAPVInfo& record, const QString& path, const QString& partialPath, bool isLarge) {
    return {
        {kRMKMediaSessionPropertyFilePath, path},
        {kRMKMediaSessionPropertyPartialFilePath, partialPath},
        {kRMKMediaSessionPropertyOrientation, static_cast<int>(common::validDeviceOrientation())},
        {kRMKMediaSessionPropertyQualityType, isLarge ? 1 : 0},
        {kRMKMediaSessionPropertyLatitude, record.coordinate2D().latitude},
        {kRMKMediaSessionPropertyLongtitude, record.coordinate2D().longitude},
        {kRMKMediaSessionPropertyAuthor, kAuthor},
    };
}

QVariantMap stillProperties(const RVAPVInfo& record, const RVConfiguration& settings) {
    QVariantMap properties =
        commonProperties(record, record.fileName(), photoPartialFilePath(record), settings.photoBig);
    properties.insert({
        {kRMKMediaSessionPropertyPhotoDateCreated, settings.photoTimeTag ? dateStamp(record.createdTime()) : ""},
        {kRMKMediaSessionPropertyPhotoFlipForFrontCamera, usesFrontCamera(settings.cameraConfiguration)},
        {kRMKMedisSessionPropertyPhotoEffectIDsAttached, record.attachedEffectIDs()},
    });
    return properties;
}

QVariantMap captureInfo(const RVAPVInfo& record, const QString& kind, const QVariantMap& properties) {
    const QVariantMap reserved{{kReservedItemIDKey, QString::number(record.itemID())}};
    return {{kind, properties}, {kRMKMediaSessionPropertyReservedDictionary, reserved}};
}

QString onOrOff(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

av::CameraPosition toCameraPosition(RVCameraConfiguration::Position position) {
    return position == RVCameraConfiguration::Position::Front ? av::CameraPosition::Front : av::CameraPosition::Back;
}

bool usesFrontCamera(const RVCameraConfiguration& settings) {
    return settings.cameraPosition == RVCameraConfiguration::Position::Front;
}

FlashChoice flashChoiceOf(const RVCameraConfiguration& settings) {
    if (settings.torchMode == Torch::Off)
        return static_cast<FlashChoice>(settings.flashMode);
    return settings.flashMode == Flash::Off ? FlashChoice::Torch : FlashChoice::Auto;
}

void applyFlashChoice(RVCameraConfiguration& settings, FlashChoice choice) {
    switch (choice) {
    case FlashChoice::Off:
    case FlashChoice::On:
    case FlashChoice::Auto:
        settings.flashMode = static_cast<Flash>(choice);
        settings.torchMode = Torch::Off;
        break;
    case FlashChoice::Torch:
        settings.flashMode = Flash::Off;
        settings.torchMode = Torch::On;
        break;
    case FlashChoice::FrontOff:
    case FlashChoice::FrontOn: settings.isFrontFlashOn = choice == FlashChoice::FrontOn; break;
    }
}

av::Preset presetFor(const RVConfiguration& settings) {
    if (settings.cameraConfiguration.isPhoto)
        return settings.cameraConfiguration.isPanorama() ? av::Preset::Vga : av::Preset::Photo;
    return settings.videoBig && common::highQualityRecordingSupported() ? av::Preset::Photo : av::Preset::Medium;
}

QSize frameSizeFor(const RVConfiguration& settings) {
    return RMKMediaSessionConfig::sizeOfPreset(presetFor(settings),
                                               toCameraPosition(settings.cameraConfiguration.cameraPosition),
                                               RMKMediaSessionConfig::SizeType::Preview);
}

unsigned cameraImportModeForMode(int modeID, bool isPhoto) {
    if (!isPhoto)
        return modeID == RVPhotoModeNormal ? RMKCameraImport::VideoFrames | RMKCameraImport::Audio : 0;
    if (modeID == RVPhotoModePanorama)
        return RMKCameraImport::VideoFrames;
    const bool isKnown = modeID >= RVPhotoModeNormal && modeID <= RVPhotoModeFaceTimer;
    return isKnown ? RMKCameraImport::VideoFrames | RMKCameraImport::StillImages : 0;
}

MovieTurn movieTurn(device::Orientation held, bool frontCamera) {
    switch (held) {
    case device::Orientation::Portrait: return {90, false};
    case device::Orientation::PortraitUpsideDown: return {90, true};
    case device::Orientation::LandscapeLeft: return {frontCamera ? 180.0 : 0.0, frontCamera};
    case device::Orientation::LandscapeRight: return {frontCamera ? 0.0 : 180.0, frontCamera};
    default: return {90, frontCamera};
    }
}

QString photoPartialFilePath(const RVAPVInfo& record) {
    return QDir(base::libraryPath()).relativeFilePath(library::partialFilePath(record.itemID()));
}

QVariantMap photoCaptureInfo(const RVAPVInfo& record, const RVConfiguration& settings) {
    QVariantMap properties = stillProperties(record, settings);
    properties.insert(kRMKMediaSessionPropertyPhotoOptimizedForiPhone4S, 0);
    return captureInfo(record, kRMKMediaSessionPropertyPhotoDictionary, properties);
}

QVariantMap panoramaCaptureInfo(const RVAPVInfo& record, const RVConfiguration& settings) {
    QVariantMap properties = stillProperties(record, settings);
    properties.insert(kRMKMediaSessionPropertyThumbSize, base::toText(kPanoramaThumbSize));
    return captureInfo(record, kRMKMediaSessionPropertyPhotoDictionary, properties);
}

QVariantMap movieCaptureInfo(const RVAPVInfo& record, const RVConfiguration& settings) {
    const MovieTurn turn = movieTurn(common::validDeviceOrientation(), usesFrontCamera(settings.cameraConfiguration));
    QVariantMap properties =
        commonProperties(record, record.filePath(), library::partialFilePath(record.itemID()), settings.videoBig);
    properties.insert({
        {kRMKMediaSessionPropertyVideoType, RMKMediaVideoFileOutput::VideoTrack | RMKMediaVideoFileOutput::AudioTrack},
        {kRMKMediaSessionPropertyVideoDegree, turn.degrees},
        {kRMKMediaSessionPropertyVideoFlipX, turn.flips},
        {kRMKMediaSessionPropertyVideoFlipY, turn.flips},
    });
    return captureInfo(record, kRMKMediaSessionPropertyVideoDictionary, properties);
}

int itemIDOf(const QVariantMap& captureInfo) {
    return captureInfo.value(kRMKMediaSessionPropertyReservedDictionary).toMap().value(kReservedItemIDKey).toInt();
}

QVariantMap movieUsage(const RVCameraConfiguration& settings) {
    const QString effect = RVCategory::effectInfoWithEffectID(settings.curEffectID())->displayName;
    return {
        {"CaptureCameraPosition", usesFrontCamera(settings) ? "CaptureFrontCamera" : "CaptureBackCamera"},
        {"CaptureEffect", effect.isEmpty() ? "NoneEffectChoose" : effect},
    };
}

QVariantMap photoUsage(const RVCameraConfiguration& settings, bool cameraHasFlash) {
    static const QStringList kModes{"CaptureMagicShoot",  "CaptureTiltShift",   "CapturePanorama",
                                    "CaptureSmileShot",   "CaptureTouch",       "CaptureTimeLapse",
                                    "CaptureAntiShaking", "CaptureColorSplash", "CaptureFaceTimer"};
    static const QStringList kFlashes{"CaptureFlashOff", "CaptureFlashOn", "CaptureFlashAuto"};
    static const QStringList kShapes{"CaptureTiltShift_ClassicLandscape", "CaptureTiltShift_ClassicPortrait",
                                     "CaptureTiltShift_Circle", "CaptureTiltShift_Rect", "CaptureTiltShift_Ellipse"};

    QVariantMap usage = movieUsage(settings);
    usage["CaptureMode"] = kModes.value(settings.photoMode, "");
    if (cameraHasFlash)
        usage["CaptureFlashTorch"] = kFlashes.value(static_cast<int>(settings.flashMode), kFlashes.first());
    switch (settings.photoMode) {
    case RVPhotoModeNormal:
        usage["CaptureGrid"] = onOrOff(settings.showGrid);
        usage["CaptureISO"] = onOrOff(settings.showISO);
        usage["CaptureGradienter"] = onOrOff(settings.showGradienter);
        break;
    case RVPhotoModeTiltShift:
        usage["CaptureTiltShiftMode"] = kShapes.value(settings.tiltshitfMode, kShapes.first());
        break;
    case RVPhotoModeColorSplash:
        usage["CaptureColorMode"] = settings.colorSplashMode == 0 ? "CaptureRemoveColor" : "CaptureKeepColor";
        usage["CaptureColorLock"] = onOrOff(settings.colorSplashLocked);
        break;
    }
    return usage;
}

}  // namespace camera
