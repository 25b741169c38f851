#include "platform/ui/Window.h"

#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Palette.h"
#include "platform/ui/Application.h"
#include "platform/ui/Compositor.h"
#include "platform/ui/ViewController.h"

#include <numbers>

namespace ui {
namespace {

constexpr double kFrameInterval = 1.0 / 60;
/// More separate rectangles than this cost more to clip than they save.
constexpr int kMostDamageRects = 12;

void standUpright(View& view, Orientation orientation) {
    withoutAnimation([&] {
        view.setTransform(uprightTransform(orientation));
        view.setBounds({{}, screenSize(orientation)});
    });
}

}  // namespace

QSizeF screenSize(Orientation orientation) {
    return device::isLandscape(orientation) ? kScreenSize.transposed() : kScreenSize;
}

QTransform uprightTransform(Orientation orientation) {
    switch (orientation) {
    case Orientation::PortraitUpsideDown: return rotation(std::numbers::pi);
    case Orientation::LandscapeLeft: return rotation(std::numbers::pi / 2);
    case Orientation::LandscapeRight: return rotation(-std::numbers::pi / 2);
    default: return {};
    }
}

Window::Window()
    : View({{}, kScreenSize}), interfaceOrientation_(device::orientation()), heldOrientation_(device::orientation()),
      deviceOrientation_(device::orientation()) {
    window_ = this;
    setBackgroundColor(palette::kGround);
    stage_ = add<View>(bounds());
    overlay_ = add<PassThroughView>(bounds());
    standUpright(*stage_, interfaceOrientation_);
    standUpright(*overlay_, deviceOrientation_);
    base::notifications().addObserver(this, device::kOrientationDidChange, [this] { deviceDidTurn(); });
}

Window::~Window() {
    touches_.cancelAll();
    removeAllSubviews();
}

void Window::makeKeyAndVisible() {
    Application::instance().setKeyWindow(*this);
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller, std::optional<Transition> transition,
                                   Completion completion) {
    auto old = std::exchange(root_, std::move(controller));
    if (root_)
        root_->rootOf_ = this;
    if (old && old != root_)
        old->rootOf_ = nullptr;
    frontViewControllerDidChange();
    restage(transition, [old, completion = std::move(completion)](bool finished) {
        if (completion)
            completion(finished);
    });
}

ViewController* Window::frontViewController() const {
    ViewController* front = root_.get();
    while (front && front->presented_)
        front = front->presented_.get();
    return front;
}

ViewController* Window::fullScreenController() const {
    ViewController* front = frontViewController();
    while (front && front->presenting_ && front->modalStyle() != ViewController::ModalStyle::FullScreen)
        front = front->presenting_.get();
    return front;
}

void Window::restage(std::optional<Transition> transition, Completion completion) {
    const auto screen = retained(fullScreenController());
    const Orientation orientation = screen ? interfaceOrientationFor(*screen) : interfaceOrientation_;
    const auto changes = [&] {
        for (const auto& view : std::vector(stage_->subviews())) {
            if (!screen || view != screen->view_)
                view->removeFromSuperview();
        }
        interfaceOrientation_ = orientation;
        standUpright(*stage_, orientation);
        if (!screen)
            return;
        turnDeviceFor(*screen);
        screen->showOn(*stage_);
    };
    // A picture of the old screen would not fit a window of another shape.
    const bool keepsShape = orientation == interfaceOrientation_;
    if (transition && keepsShape) {
        stage_->transition(*transition, changes, std::move(completion));
        return;
    }
    stage_->removeAllAnimations();
    withoutAnimation([&] { animateIf(false, 0, changes, std::move(completion)); });
}

Orientation Window::interfaceOrientationFor(const ViewController& controller) const {
    for (const Orientation candidate : {heldOrientation_, interfaceOrientation_, Orientation::Portrait,
                                        Orientation::LandscapeLeft, Orientation::LandscapeRight}) {
        if (controller.supportedOrientations() & orientationMask(candidate))
            return candidate;
    }
    return Orientation::PortraitUpsideDown;
}

bool Window::allowsDeviceOrientation(Orientation orientation) const {
    const ViewController* screen = fullScreenController();
    return !screen || screen->turnsItsOwnContent() || (screen->supportedOrientations() & orientationMask(orientation));
}

void Window::turnDeviceFor(const ViewController& controller) {
    deviceOrientation_ = controller.turnsItsOwnContent() ? heldOrientation_ : interfaceOrientation_;
    standUpright(*overlay_, deviceOrientation_);
    if (device::orientation() != deviceOrientation_)
        device::setOrientation(deviceOrientation_);
}

void Window::deviceDidTurn() {
    if (device::orientation() == deviceOrientation_ || !device::isUpright(device::orientation()))
        return;
    heldOrientation_ = deviceOrientation_ = device::orientation();
    standUpright(*overlay_, deviceOrientation_);
    updateOrientation();
}

void Window::updateOrientation() {
    const auto screen = retained(fullScreenController());
    if (!screen)
        return;
    turnInterface(interfaceOrientationFor(*screen));
    turnDeviceFor(*screen);
}

// The monitor has not turned, so there is nothing to animate: the window just takes its new shape.
void Window::turnInterface(Orientation orientation) {
    if (orientation == interfaceOrientation_)
        return;
    const Orientation old = interfaceOrientation_;
    const auto shown = ViewController::controllersIn(*stage_);
    for (const auto& controller : shown)
        controller->willRotate(orientation);
    interfaceOrientation_ = orientation;
    standUpright(*stage_, orientation);
    for (const auto& controller : shown)
        controller->willAnimateRotation(orientation);
    for (const auto& controller : shown)
        controller->didRotate(old);
}

void Window::sendWheel(QPointF position, QPointF distance) {
    for (auto view = retained(hitTest(position)); view; view = retained(view->superview())) {
        if (view->scrollWheel(view->mapFrom(nullptr, position + distance) - view->mapFrom(nullptr, position)))
            return;
    }
}

void Window::sendShake() {
    Responder* target = firstResponder();
    if (const ViewController* front = frontViewController(); !target && front)
        target = &front->activeController();
    Weak<Responder>(target).notify(&Responder::deviceDidShake);
}

View* Window::hitTest(QPointF point) {
    // While a screen moves in, its views are on their way and take no touch. In the move's last frame the screen stands
    // at its place, so the clock decides, and not the end of the move, which a busy loop may report late.
    const bool screenMoves = stage_->isAnimating() && remainingTransitionTime() > kFrameInterval;
    if (Application::instance().isIgnoringInteraction() || screenMoves)
        return nullptr;
    bringSubviewToFront(*overlay_);
    return View::hitTest(point);
}

void Window::setDisplay(Display* display) {
    display_ = display;
    setNeedsDisplay();
}

void Window::scheduleUpdate() {
    if (std::exchange(updatePending_, true))
        return;
    base::post(this, [this] {
        if (updatePending_)
            update();
    });
}

void Window::damage(const QRectF& area) {
    if (display_)
        damage_ += area.toAlignedRect();
    scheduleUpdate();
}

void Window::update() {
    bringSubviewToFront(*overlay_);
    updatePending_ = false;
    withoutAnimation([this] { layoutIfNeeded(); });

    auto [area, animating] = Compositor::takeChanges(*this);
    area += std::exchange(damage_, {});
    if (!display_)
        return;
    if (!animating)
        nextFrame_.stop();
    else if (!nextFrame_.isActive())
        nextFrame_.startRepeating(kFrameInterval, [this] { update(); });
    if (!area.isEmpty())
        display_->repaintArea(area.rectCount() > kMostDamageRects ? QRegion(area.boundingRect()) : area);
}

void Window::paint(QPainter& painter, const QRectF& area) {
    Compositor::paintFrame(*this, painter, area);
}

void Window::noteTransition(double duration) {
    transitionEnd_ = base::now() + duration;
}

double Window::remainingTransitionTime() const {
    return std::max(0.0, transitionEnd_ - base::now());
}

double screenScale() {
    const Window* window = Application::instance().keyWindow();
    return window ? window->pixelScale() : 1;
}

}  // namespace ui
