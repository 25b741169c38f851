#pragma once

#include "platform/base/Timer.h"
#include "platform/device/Hardware.h"
#include "platform/ui/TouchDispatcher.h"
#include "platform/ui/View.h"

#include <QRegion>

namespace ui {

/// Of the device, and of the interface that stands upright on a device held that way.
using Orientation = device::Orientation;

inline constexpr QSizeF kScreenSize{768, 1024};

/// The screen's size for an interface in that orientation.
QSizeF screenSize(Orientation orientation);
/// The turn that makes a view of the window stand upright in that orientation.
QTransform uprightTransform(Orientation orientation);

/// Where a window's frames go: a desktop window, as a rule.
class Display {
public:
    virtual ~Display() = default;
    /// Paints that much of the window, through Window::paint(), before it returns.
    virtual void repaintArea(const QRegion& area) = 0;
    /// Pixels to a point.
    virtual double pixelScale() const = 0;
};

/// The tablet's whole screen. Its coordinates are always portrait, 768 x 1024; the screens inside it are turned to
/// their interface orientation. A view that is added directly lies over the screens and must turn itself.
class Window : public View {
public:
    Window();
    ~Window() override;

    /// Makes it the application's window, and shows it on the desktop if the application is running there.
    void makeKeyAndVisible();

    const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
    /// The old one is kept until the transition is over. Its edge is as the interface is seen.
    void setRootViewController(std::shared_ptr<ViewController> controller, std::optional<Transition> transition = {},
                               Completion completion = {});
    /// The root, or the last of the controllers presented over it.
    ViewController* frontViewController() const;
    base::Signal<> frontViewControllerDidChange;

    /// Always upright and in front, for alerts, popovers and the keyboard panel. Touches fall through it.
    View& overlay() const { return *overlay_; }

    Orientation interfaceOrientation() const { return interfaceOrientation_; }
    /// Asks the screen on show again which orientations it allows, and turns it or the device to match.
    void updateOrientation();
    /// Whether the device would stay like that with the screen that is on show.
    bool allowsDeviceOrientation(Orientation orientation) const;

    TouchDispatcher& touches() { return touches_; }
    /// Offers a turn of the wheel to the view at a point and then to those around it. Both are in the window.
    void sendWheel(QPointF position, QPointF distance);
    void sendShake();

    View* hitTest(QPointF point) override;

    void setDisplay(Display* display);
    double pixelScale() const { return display_ ? display_->pixelScale() : 1; }
    /// Lays out and repaints what has changed, now rather than on the next turn of the loop.
    void update();
    /// Draws an area as it looked at the last update, in the window's coordinates.
    void paint(QPainter& painter, const QRectF& area);

private:
    friend class View;
    friend class ViewController;

    void scheduleUpdate();
    void damage(const QRectF& area);
    void noteTransition(double duration);
    double remainingTransitionTime() const;

    /// The front controller that covers the whole screen.
    ViewController* fullScreenController() const;
    /// Makes the stage show what the chain of presented controllers says.
    void restage(std::optional<Transition> transition, Completion completion);
    Orientation interfaceOrientationFor(const ViewController& controller) const;
    void turnInterface(Orientation orientation);
    void turnDeviceFor(const ViewController& controller);
    void deviceDidTurn();

    std::shared_ptr<View> stage_;
    std::shared_ptr<View> overlay_;
    std::shared_ptr<ViewController> root_;

    Orientation interfaceOrientation_;
    /// How the user last held the device, and how we last found or put it.
    Orientation heldOrientation_;
    Orientation deviceOrientation_;
    double transitionEnd_ = 0;

    TouchDispatcher touches_{*this};
    Display* display_ = nullptr;
    QRegion damage_;
    bool updatePending_ = false;
    base::Timer nextFrame_{this};
};

/// The key window's pixels to a point, for a view that may not be in a window yet.
double screenScale();

}  // namespace ui
