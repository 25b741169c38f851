#include "screens/camera/framework/RVCaptureTouchModeControl.h"

#include "platform/base/Localization.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"

namespace {

class RVCaptureTouchModeControlView : public RVCaptureModeControlView {
public:
    void touchesEnded(const ui::Touches& touches) override {
        if (!touchToHideSelectView())
            modeControl().notify(&RVCaptureModeControl::capturePhoto);
        RVCaptureModeControlView::touchesEnded(touches);
    }
};

}  // namespace

RVCaptureTouchModeControl::RVCaptureTouchModeControl()
    : RVCaptureModeControl({.supportAdjustFocus = false,
                            .supportAdjustExposure = false,
                            .photoTipStr = localized("Touch screen to take photos")},
                           std::make_shared<RVCaptureTouchModeControlView>()) {}
