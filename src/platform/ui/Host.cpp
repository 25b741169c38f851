#include "platform/ui/Host.h"

#include "platform/base/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/WheelGesture.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace ui {
namespace {

constexpr int kMouseFinger = -1;
constexpr double kEighthsPerNotch = 120;
constexpr double kPointsPerNotch = 80;
constexpr double kTiltDegrees = 3;
/// Leaves room for the desktop's title bar.
constexpr int kDecorationHeight = 40;

Host* currentHost = nullptr;

/// Turns the device a quarter, or further if the screen on show cannot be held like that.
void turnDevice(const Window& window, bool clockwise) {
    constexpr std::array kClockwise{Orientation::LandscapeLeft, Orientation::Portrait, Orientation::LandscapeRight,
                                    Orientation::PortraitUpsideDown};
    const auto from = std::ranges::find(kClockwise, device::orientation()) - kClockwise.begin();
    for (int quarters = 1; quarters < 4; ++quarters) {
        const Orientation next = kClockwise[(from + (clockwise ? quarters : 4 - quarters)) % 4];
        if (window.allowsDeviceOrientation(next)) {
            device::setOrientation(next);
            return;
        }
    }
}

bool pressHardwareKey(Window& window, const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_R: turnDevice(window, !key.modifiers().testFlag(Qt::ShiftModifier)); break;
    case Qt::Key_BracketLeft: device::tilt(-kTiltDegrees); break;
    case Qt::Key_BracketRight: device::tilt(kTiltDegrees); break;
    case Qt::Key_S:
        device::shake();
        window.sendShake();
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_VolumeUp: device::pressVolumeKey(1); break;
    case Qt::Key_Minus:
    case Qt::Key_VolumeDown: device::pressVolumeKey(-1); break;
    case Qt::Key_Left: device::panScene({-1, 0}); break;
    case Qt::Key_Right: device::panScene({1, 0}); break;
    case Qt::Key_Up: device::panScene({0, -1}); break;
    case Qt::Key_Down: device::panScene({0, 1}); break;
    default: return false;
    }
    return true;
}

}  // namespace

class Host::Widget final : public QWidget, public Display, public base::Object {
public:
    explicit Widget(Window& window) : window_(window), wheel_(window) {
        setWindowTitle("Glimmora");
        if (image::Image::exists("AppIcon"))
            setWindowIcon(QPixmap::fromImage(image::Image::named("AppIcon").bitmap()));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_AcceptTouchEvents);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(240, 240);
        takeShape();
        base::notifications().addObserver(this, device::kOrientationDidChange, [this] { takeShape(); });
        base::notifications().addObserver(this, kFirstResponderDidChange, [this] { followFirstResponder(); });
        window_.setDisplay(this);
    }

    ~Widget() override { window_.setDisplay(nullptr); }

    /// From the window's coordinates to the widget's.
    QTransform placement() const {
        const QSizeF margin = (QSizeF(size()) - screenSize(orientation_) * zoom()) / 2;
        const QPointF middle =
            QRectF(QPointF(qRound(margin.width()), qRound(margin.height())), screenSize(orientation_) * zoom())
                .center();
        return QTransform::fromTranslate(-kScreenSize.width() / 2, -kScreenSize.height() / 2) *
               uprightTransform(orientation_).inverted() * scaling(zoom()) *
               QTransform::fromTranslate(middle.x(), middle.y());
    }

    int paintCount = 0;

private:
    double zoom() const {
        const QSizeF content = screenSize(orientation_);
        return std::min(width() / content.width(), height() / content.height());
    }

    double pixelScale() const override { return zoom() * devicePixelRatio(); }

    void repaintArea(const QRegion& area) override {
        QRegion covered;
        for (const QRect& rect : area)
            covered += placement().mapRect(QRectF(rect)).toAlignedRect();
        repaint(covered);
    }

    /// Follows the device, at the size that the user chose as far as the screen allows.
    void takeShape() {
        const Orientation old = std::exchange(orientation_, device::orientation());
        update();
        const bool reshapes = !isVisible() || device::isLandscape(old) != device::isLandscape(orientation_);
        if (!reshapes || isMaximized() || isFullScreen())
            return;
        if (isVisible() && size() != fittedSize_)
            chosenZoom_ = std::min(width() / screenSize(old).width(), height() / screenSize(old).height());
        const QSizeF wanted = screenSize(orientation_) * chosenZoom_;
        const QSizeF room = screen()->availableSize() - QSize(0, kDecorationHeight);
        fittedSize_ = wanted.scaled(wanted.boundedTo(room), Qt::KeepAspectRatio).toSize();
        resize(fittedSize_);
    }

    void followFirstResponder() {
        const Responder* responder = Responder::firstResponder();
        QGuiApplication::inputMethod()->reset();
        setAttribute(Qt::WA_InputMethodEnabled, responder && responder->acceptsTextInput());
        if (responder)
            setFocus();
    }

    QPointF inWindow(QPointF point) const { return placement().inverted().map(point); }

    void paintEvent(QPaintEvent* event) override {
        ++paintCount;
        QPainter painter(this);
        const QRect content = placement().mapRect(window_.bounds()).toRect();
        for (const QRect& margin : event->region() - content)
            painter.fillRect(margin, Qt::black);
        painter.setClipRegion(event->region() & content);
        painter.setWorldTransform(placement());
        window_.paint(painter, placement().inverted().mapRect(QRectF(event->rect())));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        wheel_.lift();
        window_.touches().press({{kMouseFinger, inWindow(event->position())}});
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        window_.touches().move({{kMouseFinger, inWindow(event->position())}});
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            window_.touches().release({{kMouseFinger, inWindow(event->position())}});
    }

    void wheelEvent(QWheelEvent* event) override {
        const QPointF pointer = inWindow(event->position());
        const QPointF notches = QPointF(event->angleDelta()) / kEighthsPerNotch;
        if (event->modifiers().testFlag(Qt::ControlModifier)) {
            wheel_.pinch(pointer, notches.x() + notches.y());
        } else if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            wheel_.turn(pointer, -notches.x() - notches.y());
        } else {
            wheel_.lift();
            window_.sendWheel(pointer, inWindow(event->position() + notches * kPointsPerNotch * zoom()) - pointer);
        }
    }

    void touchEvent(const QTouchEvent& event) {
        const auto fingersThat = [&](QEventPoint::State state) {
            TouchDispatcher::Fingers fingers;
            for (const QEventPoint& point : event.points()) {
                if (point.state() == state)
                    fingers.push_back({point.id(), inWindow(point.position())});
            }
            return fingers;
        };
        window_.touches().press(fingersThat(QEventPoint::Pressed));
        window_.touches().move(fingersThat(QEventPoint::Updated));
        window_.touches().release(fingersThat(QEventPoint::Released));
    }

    void keyPressEvent(QKeyEvent* event) override {
        const auto responder = retained(Responder::firstResponder());
        if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_Q)
            close();
        else if (responder && (responder->keyPressed(*event) || responder->acceptsTextInput()))
            QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
        else if (!pressHardwareKey(window_, *event))
            event->ignore();
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        Weak<Responder>(Responder::firstResponder()).notify(&Responder::inputMethodEvent, *event);
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        const auto* view = dynamic_cast<View*>(Responder::firstResponder());
        const QVariant answer = view ? view->inputMethodQuery(query) : QVariant();
        if (answer.typeId() == QMetaType::QRectF)
            return placement().mapRect(view->mapTo(nullptr, answer.toRectF()));
        return answer.isValid() ? answer : QWidget::inputMethodQuery(query);
    }

    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // A touch pad also reports its fingers, but they are not on the window.
            if (static_cast<QTouchEvent*>(event)->deviceType() != QInputDevice::DeviceType::TouchScreen)
                break;
            touchEvent(*static_cast<QTouchEvent*>(event));
            return true;
        case QEvent::TouchCancel: window_.touches().cancelAll(); return true;
        case QEvent::WindowStateChange:
            isMinimized() ? Application::instance().suspend() : Application::instance().resume();
            break;
        case QEvent::Close: QCoreApplication::exit(); break;
        default: break;
        }
        return QWidget::event(event);
    }

    Window& window_;
    WheelGesture wheel_;
    Orientation orientation_ = device::orientation();
    double chosenZoom_ = 1;
    QSize fittedSize_;
};

Host::Host(Window& window) : widget_(std::make_unique<Widget>(window)) {
    currentHost = this;
    widget_->show();
}

Host::~Host() {
    currentHost = nullptr;
}

Host* Host::current() {
    return currentHost;
}

QWidget& Host::widget() const {
    return *widget_;
}

QRect Host::placeOf(const View& view) const {
    return widget_->placement().mapRect(view.mapTo(nullptr, view.bounds())).toRect();
}

int Host::paintCount() const {
    return widget_->paintCount;
}

}  // namespace ui
