#pragma once

#include "screens/camera/RVOrientationView.h"
#include "screens/camera/actions/RVAction.h"

class RVCameraAnimationView;
class RVCaptureController;
class RVCaptureMBView;
class RVCaptureModeControl;
class RVCaptureModeControlView;
class RVCaptureOpView;
class RVCapturePreview;
class RVSelectView;

/// The camera screen's root view. From the back: the preview, the top bar with the mode's view in it, the picker, the
/// shutter cover and the main board. It carries out the actions that move and fade them.
class RVCaptureView : public RVOrientationView, public RVAnimationTarget {
public:
    /// It starts with the cover closed, and takes no touches until it is told to.
    RVCaptureView(const QRectF& frame, Weak<RVCaptureController> captureController);

    /// Made at the first call, when it takes the GL view from wherever that was.
    RVCapturePreview& capturePreview();
    RVCaptureOpView& opView() const { return *opView_; }
    RVSelectView& selectView() const { return *selectView_; }
    const std::shared_ptr<RVCaptureMBView>& mbView() const { return mbView_; }

    /// Puts the mode's view on the screen, and has the controls show that mode. It comes before any action.
    void setCaptureModeControl(const std::shared_ptr<RVCaptureModeControl>& mode);
    /// Refreshes the main board, the picker and the top bar from the mode and the settings.
    void updateUI();
    /// Closes the shutter cover; at once, unless it is called inside an animation block.
    void showCoverInAnim();
    /// The top bar and the main board look disabled until the camera has started, since until then the screen takes
    /// no touches. They start so, and become ready once.
    void setControlsReady();

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    void registerActions();
    void controlAnimationWillStart(const RVAction& action) override;
    void controlAnimationDidStop(const RVAction& action) override;

    void showCurrentEffectInPicker();
    void setPickerShown(bool shown);
    void placePicker();
    /// From its usual place; positive is to the right.
    void slideMainBoard(double distance);

    Weak<RVCaptureController> captureController_;
    Weak<RVCaptureModeControl> mode_;
    std::shared_ptr<RVCapturePreview> capturePreview_;
    std::shared_ptr<RVCaptureOpView> opView_;
    std::shared_ptr<RVCaptureModeControlView> modeControlView_;
    std::shared_ptr<RVSelectView> selectView_;
    std::shared_ptr<RVCameraAnimationView> cover_;
    std::shared_ptr<RVCaptureMBView> mbView_;
    bool isPickerShown_ = false;
    bool controlsReady_ = false;
};
