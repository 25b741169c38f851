#pragma once

#include "frame/RVCameraConfiguration.h"
#include "platform/base/Timer.h"
#include "screens/camera/board/RVOpComponent.h"
#include "screens/camera/framework/EffectChoice.h"

class RVCaptureController;
class RVCaptureMBView;
class RVCaptureModeControlView;

enum class RVCaptureState {
    Idle,
    Working,    ///< A photo mode is armed or busy, or a movie is being recorded.
    Finishing,  ///< The capture button does nothing until finishWork().
};

namespace camera {

/// The top bar of a mode that has nothing special to offer.
inline constexpr unsigned kUsualComponents = kOpHome | kOpFlash | kOpSwitchCamera | kOpEffectPicker;

/// Only the tilt-shift mode can show it.
inline constexpr int kTiltShiftEffectID = 1041;

/// What the top bar shows, as RVOpComponent bits, before the camera's own limits. It is empty while a mode finishes.
struct ComponentMasks {
    unsigned idle = 0;
    unsigned working = 0;
};

/// How a shooting mode differs from the plain camera.
struct ModeTraits {
    ComponentMasks photoComponents = {.idle = kUsualComponents};
    ComponentMasks videoComponents = {};
    /// The capture button arms and disarms the mode, which takes its photo by itself.
    bool haveWorkingStateForPhoto = false;
    /// Without it, entering the mode changes to the back camera.
    bool supportFrontCam = true;
    bool supportPhotoZoom = true;
    bool supportZoomGesture = true;
    bool supportAdjustFocus = true;
    bool supportAdjustExposure = true;
    bool supportEffect = true;
    /// A key of the bundle's category list; empty for the common one.
    QString categoryConfigName = {};
    /// In the user's language.
    QString photoTipStr = {};
};

}  // namespace camera

/// A shooting mode: it sets the camera up, drives its view, and turns presses of the capture button into photos and
/// movies. The screen makes a new one for every change of mode or side; ModeTable.cpp lists them. An override calls
/// the function that it overrides, unless it means to replace it. Main thread.
class RVCaptureModeControl : public base::Object {
public:
    /// Without a view it makes a plain one.
    explicit RVCaptureModeControl(camera::ModeTraits traits, std::shared_ptr<RVCaptureModeControlView> view = nullptr);

    /// Comes before anything else. The camera may have to wait a while for enterMode().
    void attach(std::shared_ptr<RVCaptureController> controller, std::shared_ptr<RVCaptureMBView> board);

    const std::shared_ptr<RVCaptureModeControlView>& modeControlView() const { return view_; }
    /// What serves the picker.
    camera::EffectChoice& effects() { return effects_; }

    bool isPhoto() const { return isPhoto_; }
    RVCaptureState curState() const { return state_; }
    bool isIdle() const { return state_ == RVCaptureState::Idle; }
    bool isRecording() const { return !isPhoto_ && state_ == RVCaptureState::Working; }
    bool isRecordingPaused() const { return isRecordingPaused_; }
    /// For the present side, state and camera.
    unsigned supportedOpComponents() const;

    // From the screen.
    virtual void enterMode();
    /// After enterMode(), when the user has chosen the mode.
    virtual void finishChangeMode() {}
    virtual void switchCamera();
    virtual void updateFlashConfiguration();
    void doFocusMetering();
    void captureButtonPressed();
    /// When the screen is left or put away, and before the mode or the side changes.
    virtual void cancelWork() { stopWork(); }
    /// The last step of every capture: it returns to idle.
    virtual void finishWork();
    /// The photo has been taken and counted. True when the mode's run is over, so that another may be chosen.
    virtual bool photoFinish();
    /// The photo could not be taken. The mode must come to rest.
    virtual void photoFail();
    void startRecordingVideo();
    /// The movie is complete, or has failed.
    void videoFinish();

    // From the view. Points run from 0 to 1.
    /// Closes the panels and takes a photo behind the cover, whatever the state.
    void capturePhoto();
    void pauseRecordingVideo();
    void resumeRecordingVideo();
    void nextEffect() { effects_.nextEffect(); }
    void preEffect() { effects_.preEffect(); }
    void fePointChanged(QPointF point);
    void focusPointChanged(QPointF point);
    void exposurePointChanged(QPointF point);
    virtual void zoomValueChanged(double value);

protected:
    static RVCameraConfiguration& settings();
    RVCaptureController& captureController() const { return *controller_; }
    RVCaptureMBView& mbView() const { return *board_; }
    void setCurState(RVCaptureState state) { state_ = state; }

    /// Does nothing unless the mode is idle.
    virtual void startWork();
    /// Does nothing unless the mode is working.
    virtual void stopWork();
    /// Where a mode puts its timers and detectors back: on entry, and whenever its work stops or finishes.
    virtual void resetWork() {}
    /// For a mode that has cleared the screen and shoots by itself.
    void capturePhotoContinuously();
    /// Has the screen call finishWork() and bring the controls back.
    void finalizeWork();

    virtual void updateEffectConfiguration();
    void updateControlView();
    /// Shows an effect's name, a key of the string tables, on the picker button.
    void selectViewItemChanged(const QString& name);

private:
    /// A recording is ended while the disk still has room for its record and its preview, and for the photos that
    /// wait for it.
    void stopIfDiskIsFull();
    /// Also when the movie itself has found the disk full, all at once: it is kept as far as it came.
    void stopForLackOfRoom();
    void showEffect(const REKEffectInfo& effect);
    void updateFocusExposureConfiguration();
    void updateViewGestures();
    void releaseBoard();
    void stopRecordingVideo();

    camera::ModeTraits traits_;
    std::shared_ptr<RVCaptureModeControlView> view_;
    std::shared_ptr<RVCaptureController> controller_;
    std::shared_ptr<RVCaptureMBView> board_;
    camera::EffectChoice effects_;
    RVCaptureState state_ = RVCaptureState::Idle;
    bool isPhoto_;
    bool hasFrontCamera_ = true;
    bool isRecordingPaused_ = false;
    base::Timer diskWatch_{this};
};
