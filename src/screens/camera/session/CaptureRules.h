#pragma once

#include "frame/RVCameraConfiguration.h"
#include "platform/av/CameraSettings.h"
#include "platform/device/Hardware.h"
#include "screens/camera/actions/RVActionID.h"

#include <QVariant>

class RVAPVInfo;
class RVConfiguration;

/// What the settings mean for the camera and for each capture.
namespace camera {

av::CameraPosition toCameraPosition(RVCameraConfiguration::Position position);
bool usesFrontCamera(const RVCameraConfiguration& settings);

/// What the back camera's flash button shows.
FlashChoice flashChoiceOf(const RVCameraConfiguration& settings);
void applyFlashChoice(RVCameraConfiguration& settings, FlashChoice choice);

/// For the present side and mode.
av::Preset presetFor(const RVConfiguration& settings);
/// Of the frames that the chosen camera then delivers; empty until the first has come.
QSize frameSizeFor(const RVConfiguration& settings);
/// The bits of RMKCameraImport::setMode(); none for a mode that the side does not have.
unsigned cameraImportModeForMode(int modeID, bool isPhoto);

/// How a movie is stored so that players show it upright.
struct MovieTurn {
    double degrees = 0;
    bool flips = false;

    bool operator==(const MovieTurn&) const = default;
};
MovieTurn movieTurn(device::Orientation held, bool frontCamera);

/// Where the camera writes a stored record's photo until it is whole: the library's place for that item's partial file,
/// relative to the Library folder, as the save queue keeps its paths.
QString photoPartialFilePath(const RVAPVInfo& record);

/// The info dictionaries that the media session takes, for a record that has been stored.
QVariantMap photoCaptureInfo(const RVAPVInfo& record, const RVConfiguration& settings);
QVariantMap panoramaCaptureInfo(const RVAPVInfo& record, const RVConfiguration& settings);
QVariantMap movieCaptureInfo(const RVAPVInfo& record, const RVConfiguration& settings);
/// The record that such a dictionary belongs to.
int itemIDOf(const QVariantMap& captureInfo);

/// The attributes of the usage events "TakePhoto" and "RecordVideo".
QVariantMap photoUsage(const RVCameraConfiguration& settings, bool cameraHasFlash);
QVariantMap movieUsage(const RVCameraConfiguration& settings);

}  // namespace camera
