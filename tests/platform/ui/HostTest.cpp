#include "platform/ui/Host.h"

#include "platform/ui/Application.h"
#include "platform/ui/Bars.h"
#include "support/ui/UiTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

using DesktopWindow = test::UiTest;

TEST_F(DesktopWindow, ScalesItsContentTakesInputAndSuspendsWhenMinimised) {
    int taps = 0;
    const auto button = ui::makeBarButton("Tap", nullptr, [&] { ++taps; });
    button->setFrame({800, 600, 100, 100});
    button->setBackgroundColor(Qt::red);
    stage().addSubview(button);
    const ui::Host host(window());
    QWidget& widget = host.widget();
    widget.resize(512, 584);
    wait();
    EXPECT_EQ(host.placeOf(*button), QRect(400, 400, 50, 50));
    EXPECT_EQ(widget.grab().toImage().pixelColor(410, 410), QColor(Qt::red));

    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, {425, 425}, {425, 425}, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &click);
    }
    EXPECT_EQ(taps, 1);

    QKeyEvent turn(QEvent::KeyPress, Qt::Key_R, {});
    QApplication::sendEvent(&widget, &turn);
    EXPECT_EQ(stage().size(), QSizeF(768, 1024));
    EXPECT_EQ(widget.size(), QSize(384, 512));

    widget.showMinimized();
    EXPECT_EQ(ui::Application::instance().state(), ui::Application::State::Background);
    widget.showNormal();
    EXPECT_TRUE(ui::Application::instance().isActive());
}

}  // namespace
