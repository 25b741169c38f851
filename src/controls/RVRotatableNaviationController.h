#pragma once

#include "platform/ui/NavigationController.h"

class RVRotatableNaviationControllerDelegate {
public:
    virtual ~RVRotatableNaviationControllerDelegate() = default;
    virtual void controllerWillDismiss() {}
};

/// The container of most screens. It allows the orientations that it is given, whatever is on its stack.
class RVRotatableNaviationController : public ui::NavigationController {
public:
    explicit RVRotatableNaviationController(std::shared_ptr<ui::ViewController> root = nullptr,
                                            unsigned orientations = ui::kPortraitOnly);

    unsigned supportedOrientations() const override { return orientations_; }
    /// It takes effect at the next turn of the device, or at Window::updateOrientation().
    void setSupportedOrientations(unsigned mask) { orientations_ = mask; }

    void setRotableNavigationDelegate(Weak<RVRotatableNaviationControllerDelegate> delegate);
    /// Always animated. The delegate hears of it only when it is called on the container itself.
    void dismiss(bool animated = true, ui::Completion completion = {}) override;

private:
    unsigned orientations_;
    Weak<RVRotatableNaviationControllerDelegate> delegate_;
};
