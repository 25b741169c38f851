#include "controls/RVRotatableNaviationController.h"

RVRotatableNaviationController::RVRotatableNaviationController(std::shared_ptr<ui::ViewController> root,
                                                               unsigned orientations)
    : NavigationController(std::move(root)), orientations_(orientations) {
    navigationBar().setBackgroundImage(image::Image::named("navigationBar.png"));
}

void RVRotatableNaviationController::setRotableNavigationDelegate(
    Weak<RVRotatableNaviationControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
}

void RVRotatableNaviationController::dismiss(bool, ui::Completion completion) {
    NavigationController::dismiss(true, std::move(completion));
    delegate_.notify(&RVRotatableNaviationControllerDelegate::controllerWillDismiss);
}
