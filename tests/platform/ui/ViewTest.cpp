#include "platform/ui/ViewController.h"
#include "support/ui/UiTest.h"

#include <QPainter>

#include <numbers>

namespace {

using Views = test::UiTest;
using Animations = test::UiTest;

std::shared_ptr<ui::View> addSquare(ui::View& parent, const QRectF& frame, QColor color = Qt::red) {
    auto view = parent.add<ui::View>(frame);
    view->setBackgroundColor(color);
    return view;
}

TEST_F(Views, FramesAndHitsGoThroughTransforms) {
    const auto turned = addSquare(stage(), {100, 100, 200, 100});
    turned->setTransform(ui::rotation(std::numbers::pi / 2));
    EXPECT_EQ(turned->frame(), QRectF(150, 50, 100, 200));
    turned->setFrame({10, 20, 40, 300});
    EXPECT_EQ(turned->size(), QSizeF(300, 40));
    EXPECT_EQ(turned->mapTo(&stage(), QPointF(0, 0)), QPointF(50, 20));
    EXPECT_EQ(stage().hitTest({30, 310}), turned.get());

    const auto group = stage().add<ui::PassThroughView>(QRectF(400, 400, 10, 10));
    const auto outside = addSquare(*group, {50, 50, 10, 10});
    EXPECT_EQ(stage().hitTest({455, 455}), outside.get());
    EXPECT_EQ(stage().hitTest({405, 405}), &stage());
}

TEST_F(Views, AutoresizeAtOnceAndLayOutOnTheNextTurn) {
    struct Counting : ui::View {
        using View::View;
        void layoutSubviews() override { ++layouts; }
        int layouts = 0;
    };
    const auto parent = stage().add<Counting>(QRectF(0, 0, 100, 100));
    const auto bar = addSquare(*parent, {10, 80, 80, 20});
    bar->setAutoresizing(ui::kFlexibleWidth | ui::kFlexibleTopMargin);
    parent->setFrameSize({200, 300});
    EXPECT_EQ(bar->frame(), QRectF(10, 280, 180, 20));
    EXPECT_EQ(parent->layouts, 0);
    wait(0);
    EXPECT_EQ(parent->layouts, 1);
}

TEST_F(Views, SnapshotsClipRoundCornersAndMask) {
    const auto card = std::make_shared<ui::View>(QRectF(5, 5, 100.2, 100));
    card->setClipsToBounds(true);
    card->setCornerRadius(30);
    addSquare(*card, {-50, -50, 1e5, 1e5});
    QImage picture = card->snapshot(2);
    EXPECT_EQ(picture.size(), QSize(201, 200));
    EXPECT_EQ(picture.pixelColor(100, 100), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(4, 4).alpha(), 0);

    QImage leftHalf(20, 20, QImage::Format_ARGB32_Premultiplied);
    leftHalf.fill(Qt::transparent);
    QPainter(&leftHalf).fillRect(0, 0, 10, 20, Qt::white);
    card->setMask(image::Image(leftHalf));
    picture = card->snapshot();
    EXPECT_EQ(picture.pixelColor(20, 50), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(80, 50).alpha(), 0);
}

TEST_F(Animations, GettersJumpWhileDrawingInterpolates) {
    const auto view = addSquare(stage(), {0, 0, 20, 20});
    std::optional<bool> outer, inner;
    ui::animate(
        {.duration = 1, .curve = ui::Curve::Linear},
        [&] {
            view->setCenter({210, 10});
            ui::animate(
                0.25, [&] { view->setAlpha(0.99); }, [&](bool finished) { inner = finished; });
        },
        [&](bool finished) { outer = finished; });
    EXPECT_EQ(view->center(), QPointF(210, 10));

    wait(0.5);
    EXPECT_GT(screenshot().pixelColor(110, 10).red(), 240);
    EXPECT_EQ(inner, true);
    EXPECT_EQ(outer, std::nullopt);
    wait(0.5);
    EXPECT_EQ(outer, true);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(Animations, AnEmptyOrRemovedOneReportsOnTheNextTurn) {
    const auto view = addSquare(stage(), {0, 0, 20, 20});
    std::optional<bool> empty, removed, replaced;
    ui::animate(
        5, [&] { view->setAlpha(1); }, [&](bool finished) { empty = finished; });
    view->addAnimation("spin", ui::spin(1), [&](bool finished) { removed = finished; });
    ui::animate(
        5,
        [&] {
            view->setCenter({1, 1});
        },
        [&](bool finished) { replaced = finished; });
    view->removeAnimation("spin");
    ui::animate(5, [&] { view->setCenter({2, 2}); });
    EXPECT_FALSE(empty || removed || replaced);

    wait(0);
    EXPECT_EQ(empty, true);
    EXPECT_EQ(removed, false);
    EXPECT_EQ(replaced, false);
}

TEST(Interpolation, TransformsTurnTheShortWayAndFlipThroughAScale) {
    const QTransform halfway = ui::interpolate(ui::rotation(3), ui::rotation(-3), 0.5);
    EXPECT_NEAR(halfway.m11(), -1, 1e-9);
    const QTransform flipping = ui::interpolate(QTransform(), QTransform::fromScale(-1, 1), 0.25);
    EXPECT_EQ(flipping.map(QPointF(2, 2)), QPointF(1, 2));
}

struct RecordingDisplay : ui::Display {
    void repaintArea(const QRegion& area) override { painted += area; }
    double pixelScale() const override { return 1; }
    QRegion painted;
};

TEST_F(Views, OnlyWhatChangedIsRepainted) {
    const auto moving = addSquare(stage(), {0, 0, 20, 20});
    const auto hidden = addSquare(stage(), {500, 500, 20, 20});
    hidden->setHidden(true);
    hidden->addAnimation("spin", ui::spin(1));
    RecordingDisplay display;
    window().setDisplay(&display);
    const auto repaintedAfter = [&](const std::function<void()>& change) {
        wait(0.1);
        display.painted = {};
        change();
        wait(0.1);
        return window().transformTo(&stage()).map(display.painted);
    };

    EXPECT_TRUE(repaintedAfter([] {}).isEmpty());
    const QRegion moved = repaintedAfter([&] { moving->setOrigin({200, 0}); });
    EXPECT_TRUE(moved.contains(QPoint(10, 10)) && moved.contains(QPoint(210, 10)));
    EXPECT_FALSE(moved.contains(QPoint(100, 10)));
    EXPECT_TRUE(repaintedAfter([&] { moving->removeFromSuperview(); }).contains(QPoint(210, 10)));
    hidden->setHidden(false);
    EXPECT_TRUE(repaintedAfter([] {}).contains(QPoint(510, 510)));
    window().setDisplay(nullptr);
}

}  // namespace
