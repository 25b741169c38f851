#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/ui/UiTest.h"

namespace {

struct Pad : ui::View {
    using View::View;
    void touchesBegan(const ui::Touches& touches) override { log << QString("began%1").arg(touches[0]->tapCount); }
    void touchesEnded(const ui::Touches&) override { log << "ended"; }
    void touchesCancelled(const ui::Touches&) override { log << "cancelled"; }
    QString heard() { return std::exchange(log, {}).join(' '); }

    template <typename T>
    std::shared_ptr<T> listenFor(const QString& name) {
        return addGesture<T>(this, [this, name](T& gesture) {
            if (gesture.state() == T::State::Ended)
                log << name;
        });
    }

    QStringList log;
};

struct Touching : test::UiTest {
    std::shared_ptr<Pad> pad = stage().add<Pad>(QRectF(0, 0, 600, 600));
};

TEST_F(Touching, TouchesCountTapsClimbTheChainAndOutliveSwitchingOff) {
    pad->add<ui::View>(QRectF(0, 0, 100, 100));
    doubleTap({50, 50});
    EXPECT_EQ(pad->heard(), "began1 ended began2 ended");

    press({50, 50});
    pad->setUserInteractionEnabled(false);
    release();
    tap(QPointF(50, 50));
    EXPECT_EQ(pad->heard(), "began1 ended");
}

TEST_F(Touching, EachGestureFindsItsOwnRecogniser) {
    pad->listenFor<ui::TapGesture>("tap")->requireToFail([&] {
        auto twice = pad->listenFor<ui::TapGesture>("double");
        twice->setTapsRequired(2);
        return twice;
    }());
    pad->listenFor<ui::LongPressGesture>("long");
    pad->listenFor<ui::SwipeGesture>("left")->setDirections(ui::SwipeGesture::kLeft);

    for (int round = 0; round < 2; ++round) {
        tap(QPointF(50, 50));
        EXPECT_EQ(pad->heard(), "began1 ended tap");
        doubleTap({50, 50});
        EXPECT_EQ(pad->heard(), "began1 ended began2 cancelled double");
        longPress({50, 50});
        EXPECT_EQ(pad->heard(), "began1 cancelled long");
        flick({400, 50}, {100, 60});
        EXPECT_EQ(pad->heard(), "began1 cancelled left");
        flick({100, 50}, {400, 60});
        EXPECT_EQ(pad->heard(), "began1 ended");
    }
}

TEST_F(Touching, PanPinchAndRotationRunTogether) {
    QPointF moved;
    double scale = 0, angle = 0;
    pad->addGesture<ui::PanGesture>(pad, [&](ui::PanGesture& pan) { moved = pan.translation(pad.get()); });
    pad->addGesture<ui::PinchGesture>(pad, [&](ui::PinchGesture& pinch) { scale = pinch.scale(); });
    pad->addGesture<ui::RotationGesture>(pad, [&](ui::RotationGesture& turn) { angle = turn.rotation(); });
    const auto at = [&](double x, double y) { return pad->mapTo(nullptr, QPointF(x, y)); };

    window().touches().press({{1, at(100, 200)}, {2, at(200, 200)}});
    window().touches().move({{1, at(180, 100)}, {2, at(180, 300)}});
    window().touches().release({{1, at(180, 100)}, {2, at(180, 300)}});
    EXPECT_EQ(moved, QPointF(30, 0));
    EXPECT_DOUBLE_EQ(scale, 2);
    EXPECT_NEAR(angle, M_PI / 2, 1e-9);

    pinch({300, 300}, -2);
    EXPECT_NEAR(scale, 1 / 1.21, 1e-9);
}

TEST_F(Touching, APanKnowsItsSpeed) {
    QPointF speed;
    pad->addGesture<ui::PanGesture>(pad, [&](ui::PanGesture& pan) { speed = pan.velocity(pad.get()); });
    flick({100, 100}, {400, 100}, 0.3);
    EXPECT_NEAR(speed.x(), 1000, 170);
    drag({100, 100}, {400, 100});
    EXPECT_EQ(speed.x(), 0);
}

TEST_F(Touching, AButtonBeatsTapsAroundItAndMayRemoveItself) {
    pad->listenFor<ui::TapGesture>("tap");
    const Weak<ui::Button> button = pad->add<ui::Button>(QRectF(0, 0, 100, 40));
    button->onTap(pad, [&] {
        button->removeFromSuperview();
        pad->log << (button ? "button" : "gone too soon");
    });
    drag({50, 20}, {400, 20});
    EXPECT_EQ(pad->heard(), "");
    tap(QPointF(50, 20));
    EXPECT_EQ(pad->heard(), "button");
    EXPECT_FALSE(button);
}

TEST_F(Touching, ASliderFollowsItsThumbWithinItsRange) {
    const auto slider = pad->add<ui::Slider>(QRectF(0, 0, 222, 30));
    slider->setRange(-1, 1);
    slider->setValue(0);
    drag({115, 15}, {165, 80});
    EXPECT_NEAR(slider->value(), 0.5, 1e-9);
    drag({161, 15}, {590, 15});
    EXPECT_EQ(slider->value(), 1);
}

// The new screen stands at its place in the last frame of the move, and a busy loop may end the move late.
TEST_F(Touching, AScreenThatMovesInTakesTouchesFromItsLastFrame) {
    int taps = 0;
    const auto next = std::make_shared<ui::ViewController>();
    const auto button = next->view()->add<ui::Button>(QRectF(0, 0, 100, 100));
    button->onTap(nullptr, [&] { ++taps; });
    constexpr double kMove = 0.3;
    for (const auto& [at, counted] : {std::pair{0.1, 0}, {kMove - 0.01, 1}}) {
        window().setRootViewController(std::make_shared<ui::ViewController>());
        wait();
        taps = 0;
        window().setRootViewController(next, ui::Transition{.kind = ui::Transition::Kind::Push, .duration = kMove});
        wait(at);
        tap(QPointF(50, 50));
        EXPECT_EQ(taps, counted) << "at " << at << " s";
    }
}

}  // namespace
