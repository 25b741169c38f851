#include "Bench.h"
#include "platform/image/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Host.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/ViewController.h"
#include "support/Paths.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kControls = 40;
constexpr QRectF kControlBounds{0, 0, 96, 64};
constexpr double kControlAlpha = 0.7;

QPointF centerOf(int control) {
    return {80.0 + control % 8 * 122, 90.0 + control / 8 * 146};
}

double angleOf(int control) {
    return 0.1 + control * 0.15;
}

QImage controlPicture() {
    QImage picture(kControlBounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette::kAccent);
    painter.drawRoundedRect(kControlBounds, 12, 12);
    return picture;
}

void runLoopFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

void run() {
    const image::Image photograph = image::Image::fromFile(test::photographPath()).resized({1024, 768});
    const QImage control = controlPicture();

    const auto screen = std::make_shared<ui::ViewController>();
    screen->view()->setContents(photograph);
    for (int i = 0; i < kControls; ++i) {
        const auto button = screen->view()->add<ui::Button>(kControlBounds);
        button->setBackgroundImage(image::Image(control));
        button->setCenter(centerOf(i));
        button->setTransform(ui::rotation(angleOf(i)));
        button->setAlpha(kControlAlpha);
    }
    const auto hiddenSpinner = screen->view()->add<ui::Spinner>();
    hiddenSpinner->start();
    hiddenSpinner->setHidden(true);

    const auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    window->setRootViewController(screen);
    const ui::Host host(*window);
    host.widget().resize(1024, 768);
    runLoopFor(std::chrono::milliseconds(200));

    const double ours = bench::medianSeconds(200, [&] {
        screen->view()->setNeedsDisplay();
        window->update();
    });
    QImage target(1024, 768, QImage::Format_RGB32);
    const double bare = bench::medianSeconds(200, [&] {
        QPainter painter(&target);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, photograph.bitmap());
        painter.setOpacity(kControlAlpha);
        for (int i = 0; i < kControls; ++i) {
            painter.setWorldTransform(ui::rotation(angleOf(i)) *
                                      QTransform::fromTranslate(centerOf(i).x(), centerOf(i).y()));
            painter.drawImage(-kControlBounds.center(), control);
        }
    });
    bench::report("ui.repaint", ours / bare);

    runLoopFor(std::chrono::milliseconds(200));
    const int paintsBefore = host.paintCount();
    runLoopFor(std::chrono::seconds(2));
    bench::report("ui.idle_repaints", host.paintCount() - paintsBefore);
}

const bench::Suite suite("ui", run);

}  // namespace
