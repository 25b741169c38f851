#include "CaptureTest.h"
#include "capture/analysis/RMKThirdPartyRunLoop.h"
#include "platform/image/Image.h"
#include "support/Exiftool.h"
#include "support/Portraits.h"

#include <semaphore>

namespace {

using device::Orientation;
using testing::ElementsAre;
using testing::IsEmpty;

struct SlowTask : RMKThirdPartyTask {
    void action() override {
        mayFinish.acquire();
        ++runs;
    }

    std::counting_semaphore<> mayFinish{0};
    std::atomic<int> runs = 0;
};

TEST(RunLoop, NeverQueuesWorkAndServesTheCurrentTask) {
    auto first = std::make_shared<SlowTask>();
    const auto second = std::make_shared<SlowTask>();
    RMKThirdPartyRunLoop loop;
    loop.start(first);
    for (int frame = 0; frame < 10; ++frame)
        loop.fire();
    loop.start(second);
    loop.fire();
    first->mayFinish.release(10);
    second->mayFinish.release(10);
    test::settle();
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 0);

    loop.fire();
    loop.end();
    loop.fire();
    test::settle();
    EXPECT_EQ(second->runs, 1);
}

class Faces : public CaptureTest {
protected:
    std::vector<QVariantMap> reports() const {
        return rig.heard(kRMKMediaSessionFaceDetectRectDidReceivedNotification);
    }
};

TEST_F(Faces, AreReportedWhereThePreviewShowsThemCountedFromItsBottom) {
    QImage scene(640, 480, QImage::Format_RGB32);
    scene.fill(qRgb(190, 200, 205));
    const QRectF face(200, 60, 150, 150);
    test::drawPerson(scene, face, test::Expression::Smiling);
    show(scene);
    rig.startPhoto();
    rig.layer()->setSupportSmileDetection(true);
    runFrames(2);
    EXPECT_THAT(reports(), IsEmpty());

    rig.layer()->startSmileDetection();
    const std::tuple<av::CameraPosition, Orientation, QPointF> cases[] = {
        {av::CameraPosition::Back, Orientation::LandscapeLeft, {0.43, 0.72}},
        {av::CameraPosition::Back, Orientation::LandscapeRight, {0.57, 0.28}},
        {av::CameraPosition::Back, Orientation::Portrait, {0.28, 0.375}},
        {av::CameraPosition::Back, Orientation::PortraitUpsideDown, {0.72, 0.625}},
        {av::CameraPosition::Front, Orientation::LandscapeLeft, {0.57, 0.72}},
        {av::CameraPosition::Front, Orientation::Portrait, {0.28, 0.625}}};
    for (const auto& [position, held, centre] : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << int(position) << ", orientation " << int(held));
        rig.useCamera(position);
        rig.hold(held);
        runFrames(12);
        const QVariantList rects = reports().back()[kRMKImagePropertyFaceRects].toList();
        ASSERT_EQ(rects.size(), 1);
        EXPECT_LT(QLineF(rects[0].toRectF().center(), centre).length(), 0.06);
        EXPECT_GE(reports().back()[kRMKImagePropertySmileLevels].toByteArray().at(0), 2);
    }
}

/// Does what the panorama mode does.
class Panorama : public CaptureTest, public base::Object, public PMKDelegate {
protected:
    Panorama() {
        rig.startPhoto(0, av::Preset::Vga);
        rig.layer()->setSupportPMK(true);
        rig.layer()->setPmkDelegate(this);
        runFrames(1);
        rig.session->startPMKWithInfo(rig.photoInfo("wide.jpg", {{kRMKMediaSessionPropertyThumbSize, "{60, 60}"}}));
    }

    void sweep(double direction) {
        for (int frame = 0; frame < 150 && !diary.contains("stitching"); ++frame) {
            device::panScene({direction, 0});
            runFrames(1);
        }
        finish();
    }

    void finish() {
        rig.camera->stop();
        runFrames(20);
    }

    void pmkNewFrameInProcess(const image::Image& thumbnail) override { thumbnails.push_back(thumbnail.pixelSize()); }
    void pmkChooseMotionDir(int direction) override { diary << QString::number(direction); }
    void pmkProcessForceStop() override { rig.session->stopPMK(); }
    void pmkPostProcessStart() override { diary << "stitching"; }
    void pmkPostProcessFinish() override {
        diary << "done";
        rig.session->finishPMK();
    }

    QStringList diary;
    std::vector<QSize> thumbnails;
};

TEST_F(Panorama, ASweepToTheRightStopsByItselfAndIsSavedWide) {
    sweep(1);
    EXPECT_THAT(diary, ElementsAre("3", "stitching", "done"));
    EXPECT_EQ(thumbnails, std::vector(8, QSize(120, 120)));
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFinishedNotification), ElementsAre("wide.jpg"));
    const QImage saved = photo("wide.jpg");
    EXPECT_GT(saved.width(), 3 * saved.height());
    saved.save(test::screenshotPath("panorama.jpg"));
    EXPECT_EQ(test::validationWarnings(RMKMediaPhotoFileOutput::pathOfPhoto("wide.jpg")).toStdString(), "");
}

TEST_F(Panorama, ASweepToTheLeftIsStoppedAtOnce) {
    sweep(-1);
    EXPECT_THAT(diary, ElementsAre("stitching", "done"));
    EXPECT_EQ(thumbnails.size(), 1);
}

TEST_F(Panorama, OneStoppedBeforeItsFirstFrameStillFinishesAndFails) {
    rig.session->stopPMK();
    finish();
    EXPECT_THAT(diary, ElementsAre("stitching", "done"));
    EXPECT_FALSE(rig.session->hasPMKResult());
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFailedNotification), ElementsAre("wide.jpg"));
}

TEST_F(Panorama, ACancelledOneNeverFinishes) {
    runFrames(2);
    rig.session->stopPMK();
    rig.session->cancelPMK();
    finish();
    EXPECT_THAT(diary, ElementsAre("stitching", "stitching"));
    EXPECT_FALSE(rig.session->hasPMKResult());
}

}  // namespace
