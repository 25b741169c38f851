#include "support/ui/UiTest.h"

#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WheelGesture.h"
#include "support/Paths.h"
#include "support/Waiting.h"

#include <QKeyEvent>
#include <QPainter>

namespace test {
namespace {

constexpr int kFinger = 0;
constexpr double kFrame = 1.0 / 60;
constexpr double kPause = ui::kMultiTapInterval + 0.05;

void collectShown(ui::View& view, QRectF clip, std::vector<ui::View*>& shown) {
    if (!view.isShown())
        return;
    const QRectF area = view.mapTo(nullptr, view.bounds());
    if (area.intersects(clip))
        shown.push_back(&view);
    if (view.clipsToBounds())
        clip &= area;
    for (const auto& subview : view.subviews())
        collectShown(*subview, clip, shown);
}

void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const auto responder = retained(ui::Responder::firstResponder());
    ASSERT_TRUE(responder) << "Nothing has the keyboard";
    responder->keyPressed(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    settle();
}

}  // namespace

ui::Window& Person::window() const {
    return *ui::Application::instance().keyWindow();
}

void Person::wait(double seconds) {
    constexpr double kStep = 0.05;
    for (settle(); seconds > 1e-9; seconds -= kStep) {
        clock_.advance(std::min(seconds, kStep));
        settle();
    }
}

bool Person::waitFor(const std::function<bool()>& condition, double seconds) {
    return advanceUntil(clock_, condition, seconds);
}

QPointF Person::inWindow(QPointF point) const {
    return window().overlay().mapTo(nullptr, point);
}

QPointF Person::pointOf(const ui::View& view, QPointF inView) const {
    window().layoutIfNeeded();
    return view.mapTo(&window().overlay(), inView);
}

QPointF Person::centerOf(const ui::View& view) const {
    window().layoutIfNeeded();
    return pointOf(view, view.bounds().center());
}

void Person::press(QPointF point) {
    finger_ = point;
    window().touches().press({{kFinger, inWindow(point)}});
    clock_.advance(kFrame);
}

void Person::moveTo(QPointF point, double seconds) {
    const int steps = std::max(1, qRound(seconds / kFrame));
    const QPointF from = std::exchange(finger_, point);
    for (int step = 1; step <= steps; ++step) {
        clock_.advance(kFrame);
        window().touches().move({{kFinger, inWindow(ui::interpolate(from, point, double(step) / steps))}});
    }
}

void Person::release() {
    window().touches().release({{kFinger, inWindow(finger_)}});
    settle();
}

void Person::tap(QPointF point) {
    longPress(point, 0.05);
}

void Person::tapText(const QString& text) {
    const auto labels = findAll<ui::Label>();
    const auto found = std::find_if(labels.rbegin(), labels.rend(), [&](auto* label) { return label->text() == text; });
    ASSERT_NE(found, labels.rend()) << qPrintable('"' + text + "\" is not among: " + texts().join(" | "));
    tap(**found);
}

void Person::doubleTap(QPointF point) {
    press(point);
    release();
    tap(point);
}

void Person::longPress(QPointF point, double seconds) {
    press(point);
    wait(seconds);
    release();
    wait(kPause);
}

void Person::drag(QPointF from, QPointF to, double seconds) {
    press(from);
    moveTo(to, seconds);
    wait(0.15);
    release();
    wait(kPause);
}

void Person::flick(QPointF from, QPointF to, double seconds) {
    press(from);
    moveTo(to, seconds);
    release();
}

void Person::pinch(QPointF point, double notches) {
    ui::WheelGesture wheel(window());
    wheel.pinch(inWindow(point), notches);
    wait(kPause);
}

void Person::twist(QPointF point, double notches) {
    ui::WheelGesture wheel(window());
    wheel.turn(inWindow(point), notches);
    wait(kPause);
}

void Person::scroll(QPointF point, QPointF distance) {
    window().sendWheel(inWindow(point), inWindow(point + distance) - inWindow(point));
    wait(kPause);
}

void Person::type(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n')
            sendKey(Qt::Key_Return, {}, "\r");
        else
            sendKey(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    }
}

void Person::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    sendKey(key, modifiers, {});
}

void Person::turnDevice(ui::Orientation orientation) {
    device::setOrientation(orientation);
    wait(1.5);
}

std::vector<ui::View*> Person::shownViews() const {
    window().update();
    std::vector<ui::View*> shown;
    collectShown(window(), window().bounds(), shown);
    return shown;
}

ui::View* Person::findPicture(const QString& name) const {
    const qint64 key = image::Image::named(name).bitmap().cacheKey();
    ui::View* found = nullptr;
    for (ui::View* view : shownViews()) {
        if (view->contents() && view->contents().bitmap().cacheKey() == key)
            found = view;
    }
    return found;
}

QStringList Person::texts() const {
    QStringList texts;
    for (const ui::Label* label : findAll<ui::Label>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

QImage Person::screenshot(const QString& name) const {
    window().update();
    QImage picture(window().overlay().size().toSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setWorldTransform(window().transformTo(&window().overlay()));
    window().paint(painter, window().bounds());
    painter.end();
    if (!name.isEmpty())
        picture.save(screenshotPath(name + ".png"), "png", 80);
    return picture;
}

UiTest::UiTest() : window_(std::make_shared<ui::Window>()) {
    window_->makeKeyAndVisible();
}

UiTest::~UiTest() {
    window_->setRootViewController(nullptr);
    settle();
}

ui::View& UiTest::stage() {
    if (!window_->rootViewController())
        show(std::make_shared<ui::ViewController>());
    return *window_->rootViewController()->view();
}

void UiTest::show(std::shared_ptr<ui::ViewController> controller) {
    window_->setRootViewController(std::move(controller));
    wait(0.05);
}

}  // namespace test
