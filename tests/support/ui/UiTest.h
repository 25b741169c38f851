#pragma once

#include "platform/base/Clock.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace test {

/// A person in front of the key window, on a clock that moves only when they act or wait. Points are on the screen as
/// they see it: upright, from its top left corner.
class Person {
public:
    ui::Window& window() const;
    base::ManualClock& clock() { return clock_; }

    /// Lets time pass, and background work with it.
    void wait(double seconds = 0.5);
    /// False if the condition does not hold within that much of the clock's time.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition, double seconds = 30);

    QPointF pointOf(const ui::View& view, QPointF inView) const;
    QPointF centerOf(const ui::View& view) const;

    /// Each ends with a short wait, so that the next tap stands alone.
    void tap(QPointF point);
    void tap(const ui::View& view) { tap(centerOf(view)); }
    /// Taps the front-most label that shows a text, and fails the test if there is none.
    void tapText(const QString& text);
    void doubleTap(QPointF point);
    void longPress(QPointF point, double seconds = 1);
    /// The finger rests before it lifts.
    void drag(QPointF from, QPointF to, double seconds = 0.3);
    /// The finger lifts at speed.
    void flick(QPointF from, QPointF to, double seconds = 0.1);
    /// With the wheel and its modifier, as on a desktop.
    void pinch(QPointF point, double notches);
    void twist(QPointF point, double notches);
    void scroll(QPointF point, QPointF distance);

    void press(QPointF point);
    void moveTo(QPointF point, double seconds = 0.1);
    void release();

    /// To the first responder.
    void type(const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    void turnDevice(ui::Orientation orientation);

    /// The views of a kind that are on the screen, from back to front.
    template <typename T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (ui::View* view : shownViews()) {
            if (auto* match = dynamic_cast<T*>(view))
                found.push_back(match);
        }
        return found;
    }
    /// The front-most, or null.
    template <typename T>
    T* find() const {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }
    /// The front-most view that shows a picture of the bundle, or null.
    ui::View* findPicture(const QString& name) const;
    /// What the labels on the screen say.
    QStringList texts() const;
    bool sees(const QString& text) const { return texts().contains(text); }
    ui::Dialog* dialog() const { return find<ui::Dialog>(); }

    /// The screen at this moment. With a name it is also saved, as screens/NAME.png in the build folder.
    QImage screenshot(const QString& name = {}) const;

private:
    std::vector<ui::View*> shownViews() const;
    QPointF inWindow(QPointF point) const;

    base::ManualClock clock_;
    QPointF finger_;
};

/// For tests of views and screens by themselves: an empty key window, and a person in front of it.
class UiTest : public testing::Test, public Person {
protected:
    UiTest();
    ~UiTest() override;

    /// The view of a blank screen that fills the window.
    ui::View& stage();
    /// Makes a controller the root, and waits until it has appeared.
    void show(std::shared_ptr<ui::ViewController> controller);

private:
    std::shared_ptr<ui::Window> window_;
};

}  // namespace test
