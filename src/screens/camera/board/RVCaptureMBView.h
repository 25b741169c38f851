#pragma once

#include "screens/camera/RVOrientationView.h"

namespace ui {
class Button;
class ImageView;
class PanGesture;
}  // namespace ui

class RVCaptureMBView;
class RVGalleryButton;
class RVModeSelectView;
class RVPVSwitch;

class RVMBViewDelegate {
public:
    virtual void mbViewCaptureBtnPressed(RVCaptureMBView&) {}
    /// The picture on the capture button.
    virtual image::Image mbViewImageForState(RVCaptureMBView&, bool /*pressed*/, bool /*forPhoto*/) { return {}; }
    /// What the capture button shows in turn while the mode works.
    virtual std::vector<image::Image> mbViewAnimImagesForPhoto(RVCaptureMBView&, bool /*forPhoto*/) { return {}; }

protected:
    ~RVMBViewDelegate() = default;
};

/// The main board: the strip with the capture button at the screen's right edge, and beside it the mode chooser. Only
/// the capture button goes to the delegate; the other controls send action sequences.
class RVCaptureMBView : public RVOrientationView {
public:
    explicit RVCaptureMBView(const QRectF& frame);

    /// A new delegate is asked for its pictures.
    void setDelegate(const Weak<RVMBViewDelegate>& delegate);
    void updateResoucesFromDelegate();

    ui::Button& captureButton() const { return *captureButton_; }
    ui::Button& modeButton() const { return *modeButton_; }
    RVGalleryButton& galleryButton() const { return *galleryButton_; }
    RVPVSwitch& pvSwitch() const { return *pvSwitch_; }
    RVModeSelectView& modeSelectView() const { return *modeSelectView_; }

    bool isPhoto() const { return isPhoto_; }
    /// The switch only asks for a change; this is the answer.
    void setIsPhoto(bool isPhoto);

    /// The chooser has finished sliding.
    void modeSelectViewDidShow() { setModePartShown(true); }
    void modeSelectViewDidHide() { setModePartShown(false); }

    void enableModeBtn();
    void disableModeBtn();
    void enableCaptureBtn();
    void disableCaptureBtn();
    /// Disables the capture button for three seconds.
    void delayCaptureBtn();

    /// Animates the capture button until stopWork().
    void startWork();
    /// Also disables the switch and the gallery button until then.
    void startWorkAndDisableInput();
    void stopWork();

    void setGalleryNewItemNum(int count);
    void newItemIsTaken();

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    struct ButtonImages {
        image::Image normal;
        image::Image active;
        std::vector<image::Image> working;
    };

    void buildStrip();
    const ButtonImages& buttonImages() const { return isPhoto_ ? photoImages_ : videoImages_; }
    void updateCaptureBtnImage();
    void setModePartShown(bool shown);
    void modeAction();
    void panAction(ui::PanGesture& pan);

    Weak<RVMBViewDelegate> delegate_;
    std::shared_ptr<ui::View> mainPart_;
    std::shared_ptr<ui::Button> captureButton_;
    std::shared_ptr<RVGalleryButton> galleryButton_;
    std::shared_ptr<RVPVSwitch> pvSwitch_;
    std::shared_ptr<ui::Button> modeButton_;
    std::shared_ptr<ui::ImageView> dragHandle_;
    std::shared_ptr<RVModeSelectView> modeSelectView_;
    ButtonImages photoImages_;
    ButtonImages videoImages_;
    QPointF dragStart_;
    bool isPhoto_ = true;
    bool isModePartShown_ = false;
};
