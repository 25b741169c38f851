#pragma once

#include "frame/RVConfiguration.h"
#include "platform/ui/Button.h"
#include "screens/camera/RVCaptureView.h"
#include "screens/camera/RVCaptureViewController.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "support/journey/Journey.h"

namespace test {

/// A person at the camera screen.
class CameraJourney : public Journey {
protected:
    static constexpr QPointF kPreview{500, 300};

    /// Points both cameras at a small photograph, which is quicker than the built-in scene and stands still.
    void useStillScene();
    /// Launches straight into the camera.
    void openCamera();
    /// Until the screen takes touches again.
    void waitUntilReady();
    /// Taps a control by the name of its picture, and waits for what that sets off.
    void tapPicture(const QString& name);
    void chooseMode(const QString& name);
    void pressShutter();
    void switchSide();
    /// Until nothing is being saved any more.
    void waitUntilSaved();

    RVCaptureViewController& camera() const { return *screen<RVCaptureViewController>(); }
    RVCaptureMBView& board() const { return *camera().cameraView().mbView(); }
    RVCaptureModeControl& mode() const { return camera().captureModeControl(); }
    static RVCameraConfiguration& settings() { return RVConfiguration::instance().cameraConfiguration; }
    /// The names in the media folder, sorted.
    static QStringList mediaFiles();
};

}  // namespace test
