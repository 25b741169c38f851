#pragma once

#include "frame/RVCameraConfiguration.h"
#include "platform/av/CameraSettings.h"
#include "screens/camera/MainThreadObserver.h"

#include <optional>
#include <set>

class PMKDelegate;
class RMKCameraImport;
class RMKMediaCameraLayer;
class RMKMediaOutput;
class RMKMediaSession;
class RVAPVInfo;

/// Hears how each capture ends: once, on a later turn of the main loop.
class RVCaptureControllerDelegate {
public:
    /// The photo or panorama has been taken, and is saved in the background.
    virtual void photoDidFinished() = 0;
    /// It was refused, or the camera gave no picture.
    virtual void photoDidFailed() = 0;
    virtual void videoDidFinished(bool saved) = 0;

protected:
    ~RVCaptureControllerDelegate() = default;
};

/// The camera screen's one bridge to the media session: a camera, its layer, the preview, and a file output for photos
/// or for movies. Every capture gets its record in the media library first. Main thread.
class RVCaptureController : public base::Object {
public:
    /// Registers for the actions that take a photo, flash the screen and leave it.
    explicit RVCaptureController(Weak<RVCaptureControllerDelegate> delegate = {});
    ~RVCaptureController() override;

    const std::shared_ptr<RMKMediaSession>& mediaSession() const { return mediaSession_; }
    const std::shared_ptr<RMKCameraImport>& cameraImport() const { return cameraImport_; }
    /// Null until a mode has been entered. What is set on it before that is lost.
    std::shared_ptr<RMKMediaCameraLayer> cameraLayer() const;

    /// Both leave the camera running. A change of side brings a new layer and a new file output.
    void changeToPhotoMode(int modeID, int effectID);
    void changeToVideoMode(int modeID, int effectID);
    void startCamera();
    /// While on, only one frame in three is drawn.
    void startSkipFrame();
    void stopSkipFrame();

    // The camera. Points run from 0 to 1.
    bool supportCameraWithPosition(RVCameraConfiguration::Position position) const;
    /// Of the camera that the settings name.
    bool supportFlash() const;
    bool supportFocus() const;
    bool supportExposure() const;
    /// No frame is delivered between these two, which may nest.
    void beginConfiguration();
    void commitConfiguration();
    void setCameraQuality(av::Preset preset);
    /// Also mirrors the front camera.
    void setCameraPosition(RVCameraConfiguration::Position position);
    void setFlashMode(RVCameraConfiguration::Flash mode);
    void setTorchMode(RVCameraConfiguration::Torch mode);
    void setFocusMode(av::ControlMode mode);
    /// Moves the focus.
    void operationTouchChanged(QPointF point);
    void exposurePointChanged(QPointF point);

    // The layer.
    void setZoomValue(double zoom);
    /// An effect that the catalog does not have shows the picture as it is.
    void setEffectID(int effectID);
    /// The position and the radius are in percent, the angle in degrees; their fractions are dropped.
    void updateTiltShiftSetting(int shape, QPointF position, double radius, double angle);
    /// Moves the point at which colour splash picks its colour.
    void operationColorTouchChanged(QPointF point);
    void setDecolorLock(bool locked, std::uint32_t color);
    void setBroadcastISOInfo(bool broadcast);
    void setBroadcastColorSplashInfo(bool broadcast);
    void startSmileDetect();
    void stopSmileDetect();

    // Captures. One that is refused leaves no trace in the library.
    void capturePhoto();
    void useFrontFlash();

    /// False when it is refused, of which the delegate hears nothing.
    [[nodiscard]] bool startVideo();
    bool isRecording() const { return isRecording_; }
    /// The process does not end before the movie is complete.
    void stopVideo();
    void pauseRecord();
    void resumeRecord();

    /// A refused sweep reaches the delegate as a failed photo, and so does one without a picture when it is finished.
    void startPMKWith(Weak<PMKDelegate> follower);
    /// Ends the sweep and stitches it.
    void stopPMK();
    /// Saves the stitched picture as a photo.
    void finishPMK();
    void cancelPMK();

private:
    void rebuildGraph(bool isPhoto, int modeID);
    void showEffectAndStart(int effectID);
    void leaveView(const QVariantMap& data);
    /// Calls a setter of the layer, if there is one.
    template <typename Setter, typename... Arguments>
    void setOnLayer(Setter setter, Arguments... arguments) const;

    /// Also for one that is being stitched when its mode goes, since nobody would then finish it.
    void abandonPanorama();
    void awaitPhoto(const std::optional<RVAPVInfo>& record, bool accepted);
    void photoDidEnd(const QVariantMap& info, bool taken);
    void movieDidEnd(const QVariantMap& info, bool saved);

    Weak<RVCaptureControllerDelegate> delegate_;
    std::shared_ptr<RMKMediaSession> mediaSession_;
    std::shared_ptr<RMKCameraImport> cameraImport_;
    std::shared_ptr<RMKMediaOutput> previewOutput_;
    std::shared_ptr<RMKMediaOutput> fileOutput_;

    // By item id. The session also reports on earlier photos as their saves end, which is no concern of the screen.
    std::set<int> awaitedPhotos_;
    std::set<int> awaitedMovies_;
    /// Until it is handed over for saving.
    std::optional<int> panoramaID_;
    bool isRecording_ = false;
    camera::MainThreadObserver observer_{this};
};
