#pragma once

#include "controls/KQVolumeButtons.h"
#include "frame/SceneSwitcher.h"
#include "platform/ui/ViewController.h"
#include "screens/camera/actions/SequenceQueue.h"
#include "screens/camera/board/RVCaptureMBView.h"
#include "screens/camera/board/RVModeSelectView.h"
#include "screens/camera/session/RVCaptureController.h"

class RVCaptureModeControl;
class RVCaptureView;

/// The camera screen. It joins the root view, the capture controller and the present shooting mode, and runs the
/// sequences of actions that these send.
class RVCaptureViewController : public ui::ViewController,
                                public frame::SceneScreen,
                                public RVCaptureControllerDelegate,
                                public RVMBViewDelegate,
                                public RVModeSelectViewDelegate,
                                public KQVolumeButtonsDelegate {
public:
    RVCaptureViewController();
    ~RVCaptureViewController() override;

    RVCaptureController& captureController() const { return *captureController_; }
    /// These two exist once the view is loaded.
    RVCaptureView& cameraView() const { return *cameraView_; }
    RVCaptureModeControl& captureModeControl() const { return *mode_; }

    unsigned supportedOrientations() const override;
    bool turnsItsOwnContent() const override { return true; }

private:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void sceneWillResignActive() override;
    void sceneWillBeLeft() override;

    void photoDidFinished() override;
    void photoDidFailed() override;
    void videoDidFinished(bool saved) override;

    void mbViewCaptureBtnPressed(RVCaptureMBView&) override;
    image::Image mbViewImageForState(RVCaptureMBView&, bool pressed, bool forPhoto) override;
    std::vector<image::Image> mbViewAnimImagesForPhoto(RVCaptureMBView& board, bool forPhoto) override;
    void modeSelectViewModeIsSelected(RVModeSelectView&, int modeID) override;
    void volumeUpButtonPressed(KQVolumeButtons&) override { pressShutterKey(); }
    void volumeDownButtonPressed(KQVolumeButtons&) override { pressShutterKey(); }

    RVCaptureMBView& board() const;
    void registerActions();
    void sendInitCommand();
    void initCamera();
    void setCurMode(int modeID);
    void startModeControl();
    void switchMode(int modeID);
    void changeFlash(camera::FlashChoice choice);
    void cancelWork();
    void updatePreviewFrame();
    /// Video has no modes to choose from.
    void allowModeButton(bool allowed);
    void pressShutterKey();

    void appWillEnterBackground();
    void appDidEnterBackground();
    void appDidEnterForeground();
    void delayOpenCover();

    std::vector<RVModeInfo> modeList_;
    RVModeInfo modeInfo_;
    std::shared_ptr<RVCaptureController> captureController_;
    std::shared_ptr<RVCaptureView> cameraView_;
    std::shared_ptr<RVCaptureModeControl> mode_;
    camera::SequenceQueue sequences_;
    KQVolumeButtons buttonStealer_;
    base::Timer coverDelay_{this};
    bool hasCamera_ = false;
};
