#pragma once

#include "screens/camera/framework/RVCaptureModeControlView.h"

namespace ui {
class ImageView;
}

/// The circle that the user puts on a colour. While the colour is locked it is parked around the lock button.
class RVCaptureColorSplashModeControlView : public RVCaptureModeControlView {
public:
    RVCaptureColorSplashModeControlView();

    /// Hears where the circle has been put, from 0 to 1 of the preview.
    void onColorSplashPosChanged(std::function<void(QPointF)> handler) { posChanged_ = std::move(handler); }
    /// Unlocking puts the circle in the middle.
    void setColorSplashLocked(bool locked);

    void hideComponents() override;
    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    void touchesCancelled(const ui::Touches& touches) override;

private:
    bool isPicking() const { return !isLocked_ && !touchToHideSelectView(); }
    void updateCirclePos(QPointF point);
    void relaxCircle();

    std::shared_ptr<ui::ImageView> circleIV_;
    std::function<void(QPointF)> posChanged_;
    bool isLocked_ = false;
};
