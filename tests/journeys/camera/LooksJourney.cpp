#include "CameraJourney.h"
#include "library/MediaFolder.h"
#include "platform/image/Image.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"

#include <QPainter>

namespace {

constexpr QSize kScreen(1024, 768);

/// The modes in which the user marks part of the picture.
struct Looks : test::CameraJourney {
    void open(RVPhotoMode modeID, const QImage& scene) {
        const QString path = test::scratchPath("scene.png");
        scene.save(path);
        test::setDeviceValue("camera", "back", path);
        settings().photoMode = modeID;
        openCamera();
    }

    void chooseItem(const QString& shown, const QString& wanted) {
        tapPicture(shown);
        wait();
        tapPicture(wanted);
        wait(1);
    }

    QImage takePhoto() {
        pressShutter();
        waitUntilSaved();
        waitUntilReady();
        return image::Image::fromFile(library::mediaPath(mediaFiles().constLast())).upright().bitmap();
    }
};

struct ColorSplash : Looks {
    /// On the screen. The red stripe is narrow and far to the right, where a wrong scale would miss it.
    static constexpr QPoint kBlue{200, 400};
    static constexpr QPoint kGreen{512, 200};
    static constexpr QPoint kRed{816, 600};

    static QImage stripes() {
        QImage scene(320, 240, QImage::Format_RGB32);
        scene.fill(QColor(40, 70, 200));
        QPainter painter(&scene);
        painter.fillRect(130, 0, 60, 240, QColor(40, 180, 60));
        painter.fillRect(245, 0, 20, 240, QColor(210, 40, 40));
        return scene;
    }

    static QString coloursOf(const QImage& picture) {
        const QImage seen = picture.scaled(kScreen);
        const auto letter = [&](QPoint point, char name) {
            return seen.pixelColor(point).saturation() > 60 ? name : '-';
        };
        return QString() + letter(kBlue, 'b') + letter(kGreen, 'g') + letter(kRed, 'r');
    }
};

TEST_F(ColorSplash, PicksTheColourUnderTheCircleAndLocksIt) {
    open(RVPhotoModeColorSplash, stripes());
    wait();
    EXPECT_EQ(coloursOf(screenshot()), "b-r");
    chooseItem("csKeepIcon.png", "csRemoveIcon.png");
    EXPECT_EQ(coloursOf(screenshot()), "-g-");
    drag(kPreview, {kRed.x(), 300});
    wait();
    EXPECT_EQ(coloursOf(screenshot("mode-splash")), "--r");

    tapPicture("unlockBtn.png");
    tap(kBlue);
    wait();
    EXPECT_EQ(coloursOf(screenshot("mode-splash-locked")), "--r");
    EXPECT_EQ(coloursOf(takePhoto()), "--r");

    chooseMode("Normal");
    EXPECT_EQ(coloursOf(screenshot()), "bgr");
    chooseMode("Color Splash");
    EXPECT_EQ(coloursOf(screenshot()), "--r");
    tapPicture("lockBtn.png");
    EXPECT_EQ(coloursOf(screenshot()), "-g-");
}

struct TiltShift : Looks {
    void SetUp() override {
        QImage checks(kScreen, QImage::Format_RGB32);
        for (int y = 0; y < checks.height(); ++y) {
            for (int x = 0; x < checks.width(); ++x)
                checks.setPixel(x, y, (x / 2 + y / 2) % 2 ? qRgb(200, 200, 200) : qRgb(0, 0, 0));
        }
        open(RVPhotoModeTiltShift, checks);
    }

    static std::vector<int> greysAround(const QImage& picture, QPoint point) {
        std::vector<int> greys;
        for (int i = 0; i < 64; ++i)
            greys.push_back(qGray(picture.pixel(point + QPoint(i % 8 - 4, i / 8 - 4))));
        return greys;
    }

    /// The overlay is clear and the photo sharp at the first points; it is shaded and blurred at the others.
    void expectZone(const QString& name, const QList<QPoint>& inside, const QList<QPoint>& outside) {
        wait(1);
        const QImage screen = screenshot("mode-tiltshift-" + name);
        const QImage photo = takePhoto().scaled(screen.size());
        for (const QPoint point : inside + outside) {
            SCOPED_TRACE(qPrintable(QString("%1 at %2, %3").arg(name).arg(point.x()).arg(point.y())));
            const auto shown = greysAround(screen, point);
            const bool isClear = std::accumulate(shown.begin(), shown.end(), 0) / std::ssize(shown) < 115;
            const auto [darkest, lightest] = std::ranges::minmax(greysAround(photo, point));
            EXPECT_EQ(isClear, inside.contains(point));
            EXPECT_EQ(lightest - darkest > 150, inside.contains(point));
        }
    }
};

TEST_F(TiltShift, TheBandIsWidenedByItsHandlesAndLiesAcrossThePictureAsItIsHeld) {
    drag({300, 250}, {300, 150});
    expectZone("band", {{200, 190}, {800, 480}}, {{200, 90}, {800, 600}});
    turnDevice(ui::Orientation::Portrait);
    expectZone("band-portrait", {{100, 420}, {650, 600}}, {{200, 250}, {500, 780}});
}

TEST_F(TiltShift, TheCircleIsDraggedAndPinched) {
    chooseItem("tsClassicLIcon.png", "tsCircleIcon.png");
    pinch({512, 384}, -4);
    drag({600, 400}, {388, 316});
    EXPECT_EQ(settings().focusPointOfInterest, QPointF(300.0 / 1024, 300.0 / 768));
    expectZone("circle", {{300, 300}, {175, 300}, {300, 425}}, {{540, 300}, {300, 540}});
    EXPECT_EQ(settings().tiltshitfMode, 2);
}

TEST_F(TiltShift, TheRectangleIsDraggedPinchedAndTurned) {
    chooseItem("tsClassicLIcon.png", "tsRectIcon.png");
    twist({512, 384}, 5);
    pinch({512, 384}, -3);
    drag({500, 400}, {500, 350});
    expectZone("rectangle", {{512, 334}, {112, 148}, {862, 497}, {512, 404}}, {{112, 400}, {800, 250}, {512, 540}});
}

TEST_F(TiltShift, StandingAndSlantedBandsAreSharpOutToTheirEdges) {
    chooseItem("tsClassicLIcon.png", "tsClassicPIcon.png");
    expectZone("standing", {{374, 300}, {650, 300}}, {{220, 300}, {800, 300}});
    chooseItem("tsClassicPIcon.png", "tsRectIcon.png");
    twist({512, 384}, 11);
    expectZone("steep", {{606, 318}, {418, 450}}, {{725, 235}, {299, 533}});
}

TEST_F(TiltShift, TheZoneStaysUnderTheOverlayWhenThePictureIsZoomed) {
    chooseItem("tsClassicLIcon.png", "tsCircleIcon.png");
    pinch({512, 384}, -4);
    drag({600, 400}, {388, 316});
    mode().zoomValueChanged(2);
    expectZone("zoomed", {{300, 300}, {425, 300}}, {{40, 300}, {620, 300}});
}

}  // namespace
