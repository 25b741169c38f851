#pragma once

#include "screens/camera/RVOrientationView.h"
#include "screens/camera/board/RVFEWOpView.h"
#include "screens/camera/board/RVZoomBar.h"

class RVCaptureModeControl;

namespace camera {
class RecordingOverlay;
}

namespace ui {
class Label;
class PinchGesture;
}  // namespace ui

/// The clear sheet through which a shooting mode talks to the user: the focus and exposure marks, the zoom bar and the
/// pinch, the swipes that change the effect, the recording's clock, and a tip. A mode's own view adds to these.
class RVCaptureModeControlView : public RVOrientationView, public RVFEWOpViewDelegate, public RVZoomBarDelegate {
public:
    /// It leaves the main board's strip free.
    static constexpr QRectF kFrame{0, 0, 949, 768};

    RVCaptureModeControlView();

    /// Empty while the view is being constructed.
    const Weak<RVCaptureModeControl>& modeControl() const { return modeControl_; }
    void setModeControl(Weak<RVCaptureModeControl> mode) { modeControl_ = std::move(mode); }

    RVFEWOpView& fewOpView() const { return *fewOpView_; }
    RVZoomBar& zoomBar() const { return *zoomBar_; }
    camera::RecordingOverlay& recording() const { return *recording_; }

    /// Makes the components transparent; the caller animates. An override calls this one, and then hideComponent()
    /// for its own views.
    virtual void hideComponents();
    /// Brings back all that was hidden, and shows the zoom bar for a while.
    void showComponents();
    void setModeTip(const QString& text);
    void setTipIsHidden(bool hidden);

    /// Whether the next touch only serves to close the picker or the mode chooser.
    bool touchToHideSelectView() const { return touchToHideSelectView_; }
    void setTouchToHideSelectView(bool hides) { touchToHideSelectView_ = hides; }

    /// What the user may place. With neither, touches do not reach the marks.
    void setFocusSupported(bool focus, bool exposure);
    void enableFEWOpView(bool enabled) { fewOpView_->setHidden(!enabled); }
    /// From 0 to 1.
    void setFocusMarkPos(QPointF focus, QPointF exposure);
    void showFEMark() { fewOpView_->showTime(); }
    /// These tell the mode of a point in the view's coordinates.
    void doFocus(QPointF point);
    void doExposure(QPointF point);
    void doFocusAndExposure(QPointF point);

    void enableZoomBar(bool bar, bool gesture);
    void setZoomValue(double value) { zoomBar_->setZoomValue(value); }
    void enableEffectGesturePanel(bool enabled);

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;
    void touchesBegan(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    void touchesCancelled(const ui::Touches& touches) override;

protected:
    /// One that is transparent already stays so after showComponents().
    void hideComponent(const std::shared_ptr<ui::View>& view);
    /// From the view's coordinates to 0 to 1.
    QPointF normalized(QPointF point) const { return {point.x() / width(), point.y() / height()}; }

private:
    void fewViewVisibleChanged(RVFEWOpView&, bool visible) override;
    void fewViewStartAction(RVFEWOpView&, bool started) override;
    void fewViewFePosChanged(RVFEWOpView&, QPointF point) override;
    void fewViewFocusPosChanged(RVFEWOpView&, QPointF point) override;
    void fewViewExposurePosChanged(RVFEWOpView&, QPointF point) override;

    void zoomBarValueWillChange(RVZoomBar&) override { setSwipesEnabled(false); }
    void zoomBarValueChanged(RVZoomBar&, double value) override;
    void zoomBarFinishAction() override { setSwipesEnabled(isEffectGestureEnabled_); }

    void addSwipe(unsigned directions, void (RVCaptureModeControl::*step)());
    void setSwipesEnabled(bool enabled);
    void pinchZoomAction(ui::PinchGesture& pinch);
    void videoPauseBtnPressed();

    Weak<RVCaptureModeControl> modeControl_;
    std::shared_ptr<RVFEWOpView> fewOpView_;
    std::shared_ptr<camera::RecordingOverlay> recording_;
    std::shared_ptr<RVZoomBar> zoomBar_;
    std::shared_ptr<ui::View> modeTip_;
    std::shared_ptr<ui::Label> modeTipLabel_;
    std::shared_ptr<ui::PinchGesture> pinch_;
    std::vector<std::shared_ptr<ui::GestureRecognizer>> swipes_;
    std::vector<std::shared_ptr<ui::View>> hiddenComponents_;
    double pinchStartZoom_ = 1;
    bool isZoomGestureEnabled_ = false;
    bool isEffectGestureEnabled_ = false;
    bool touchToHideSelectView_ = false;
};
