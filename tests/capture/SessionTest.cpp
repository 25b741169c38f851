#include "CaptureTest.h"
#include "capture/imports/RMKLocalImport.h"
#include "capture/outputs/RMKMediaPreviewOutput.h"
#include "capture/outputs/RMKMediaVideoFileOutput.h"
#include "platform/av/Camera.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"
#include "platform/ui/Application.h"
#include "render/RVCategory.h"

#include <QPainter>

namespace {

using av::CameraPosition;
using std::make_shared;
using testing::ElementsAre;

class Session : public CaptureTest {
protected:
    Session() { show(test::photographOfSize({160, 120})); }
};

struct Listener : base::Object, RMKMediaImportDelegate, RMKCaptureDeviceInputDelegate {
    void acquiringFailedWithError(const capture::Error& error) override { errors.push_back(error.code); }
    void processImportImage(RMKMemObject& picture) override { sizes.push_back(picture.imageSize()); }
    void captureFocusDidFinish(RMKCameraImport&) override { ++focusRuns; }

    std::vector<int> errors;
    std::vector<QSize> sizes;
    int focusRuns = 0;
};

TEST_F(Session, TakesOnlyWhatFitsItsType) {
    RMKMediaSession& session = *rig.session;
    EXPECT_FALSE(session.canAddImport(rig.camera));
    EXPECT_FALSE(session.canAddOutput(make_shared<RMKMediaPreviewOutput>()));
    EXPECT_FALSE(session.capturePhotoWithInfo({}));
    EXPECT_FALSE(session.startPMKWithInfo({}));

    rig.startPhoto();
    EXPECT_EQ(session.outputs().front()->type(), RMKMediaOutput::Type::Preview);
    EXPECT_FALSE(session.canAddImport(make_shared<RMKMediaImport>()));
    EXPECT_FALSE(session.canAddImport(make_shared<RMKCameraImport>()));
    EXPECT_TRUE(session.canAddImport(make_shared<RMKLocalImport>()));
    EXPECT_FALSE(session.canAddOutput(make_shared<RMKMediaPreviewOutput>()));
    EXPECT_FALSE(session.canAddOutput(make_shared<RMKMediaVideoFileOutput>()));
    EXPECT_FALSE(session.startRecordingWithInfo({}));

    session.setType(RMKMediaSession::Type::Video);
    EXPECT_FALSE(session.cameraLayer());
    EXPECT_FALSE(session.outputs().front()->editor());
    EXPECT_FALSE(session.canAddOutput(make_shared<RMKMediaPhotoFileOutput>()));
}

TEST_F(Session, LearnsAndAnnouncesEachFrameSizeOnce) {
    rig.startPhoto();
    runFrames(3);
    rig.useCamera(CameraPosition::Front);
    runFrames(2);
    rig.camera->setSessionPreset(av::Preset::Vga);
    runFrames(2);

    EXPECT_EQ(rig.heard(kRMKMediaSessionNewFrameSizeDidReceivedNotification).size(), 3);
    EXPECT_EQ(rig.preview.size(), QSize(640, 480));
    const QVariantMap stored = base::readPlist(base::libraryPath("RVKMediaSessionConfiguration.plist")).toMap();
    EXPECT_EQ(stored["Camera_Back_Photo_1"], "{160, 120}");
    EXPECT_EQ(stored["Camera_Front_640x480_1"], "{640, 480}");
    EXPECT_EQ(RMKMediaSession::sizeOfPreset(av::Preset::Medium, CameraPosition::Back, RMKMediaSession::SizeType::Still),
              QSize(0, 0));
}

TEST_F(Session, DropsFramesWhileASaveDrawsOrTheApplicationIsAway) {
    rig.startPhoto();
    const auto framesDrawn = [&] {
        const unsigned before = gl::Director::shared().totalFrames();
        runFrames(2);
        return gl::Director::shared().totalFrames() - before;
    };
    {
        const gl::RenderScope save;
        EXPECT_EQ(framesDrawn(), 0);
    }
    ui::Application::instance().suspend();
    EXPECT_EQ(framesDrawn(), 0);
    ui::Application::instance().resume();
    EXPECT_EQ(framesDrawn(), 2);
}

TEST_F(Session, PicksTheColourUnderTheFingerAndTellsTheExposureEveryFifthFrame) {
    QImage stripes(160, 120, QImage::Format_RGB32);
    stripes.fill(Qt::green);
    QPainter(&stripes).fillRect(0, 0, 30, 120, Qt::red);
    QPainter(&stripes).fillRect(130, 0, 30, 120, Qt::blue);
    show(stripes);
    rig.startPhoto(63);
    const auto layer = rig.layer();
    const auto broadcasts = [&] { return rig.heard(kRMKMediaSessionISOAndColorInfoDidReceivedNotification); };
    const auto picked = [&] {
        runFrames(1);
        return QColor(broadcasts().back()[kRMKImagePropertyDecolorSelected].toUInt());
    };

    layer->setSupportColor(true);
    layer->setIsColorLocked(false);
    layer->setDecolorPosition({0.05, 0.5});
    EXPECT_EQ(picked(), Qt::red);
    layer->setFlipX(true);
    EXPECT_EQ(picked(), Qt::blue);
    layer->setContentScale(3);
    EXPECT_EQ(picked(), Qt::green);
    layer->setIsColorLocked(true);
    layer->setContentScale(1);
    EXPECT_EQ(picked(), Qt::green);

    layer->setSupportISO(true);
    runFrames(10);
    EXPECT_EQ(std::ranges::count(broadcasts(), 5, &QVariantMap::size), 2);
    EXPECT_EQ(std::ranges::count(broadcasts(), 0, &QVariantMap::size), 8);
}

TEST_F(Session, ACameraThatIsMissingOrBusyIsReportedAndTheOldOneStays) {
    const auto listener = make_shared<Listener>();
    rig.startPhoto();
    const auto layer = rig.camera->delegate();
    rig.camera->setDelegate(listener);
    rig.camera->setMode(RMKCameraImport::StillImages);
    for (const char* front : {"/dev/absent", "/dev/null"}) {
        test::setDeviceValue("camera", "front", front);
        rig.camera->setPosition(CameraPosition::Front);
    }
    EXPECT_THAT(listener->errors, ElementsAre(12, 4, testing::Lt(0)));
    rig.camera->setDelegate(layer);
    EXPECT_EQ(rig.camera->position(), CameraPosition::Back);
    EXPECT_FALSE(shoot("a.jpg").isNull());

    test::setDeviceValue("camera", "front", "/dev/absent");
    RMKCameraImport other;
    other.setPosition(CameraPosition::Front);
    other.setMode(RMKCameraImport::VideoFrames | RMKCameraImport::Audio);
    EXPECT_EQ(other.error()->description, "Can not create device with position");
    EXPECT_EQ(other.activeMode(), 0);
}

TEST_F(Session, CameraSettingsNeedACameraAndAFocusRunReportsItsEnd) {
    rig.camera->setFlashMode(av::LightMode::On);
    EXPECT_EQ(rig.camera->flashMode(), av::LightMode::Auto);

    rig.startPhoto();
    rig.camera->setFlashMode(av::LightMode::On);
    rig.useCamera(CameraPosition::Front);
    EXPECT_EQ(av::Camera::at(CameraPosition::Front)->flashMode(), av::LightMode::Off);
    rig.useCamera(CameraPosition::Back);
    EXPECT_EQ(av::Camera::at(CameraPosition::Back)->flashMode(), av::LightMode::On);

    const auto listener = make_shared<Listener>();
    rig.camera->setDeviceDelegate(listener);
    rig.camera->setAdjustingFocusKVO(true);
    rig.camera->setFocusPointOfInterest({0.2, 0.3});
    EXPECT_EQ(listener->focusRuns, 0);
    runFrames(15);
    EXPECT_EQ(listener->focusRuns, 1);
}

TEST_F(Session, AStoredPictureIsFoundUnderTheFirstSearchPathThatHoldsOne) {
    base::writeFile(base::documentsPath("a.jpg"), "no picture");
    test::photographOfSize({306, 408}).save(base::libraryPath("a.jpg"));
    const auto listener = make_shared<Listener>();
    RMKLocalImport import;
    import.setDelegate(listener);
    import.setRelativePath("a.jpg");
    import.setCropRect({0.1, 0.1, 0.8, 0.8});
    import.setTriggleType(RMKLocalImport::TriggleType::Save);
    import.setCropRect({0, 0, 1, 1});
    import.setRelativePath("absent.jpg");

    EXPECT_THAT(listener->sizes, ElementsAre(QSize(252, 340), QSize(306, 408)));
    EXPECT_THAT(listener->errors, ElementsAre(1, 1));
}

TEST_F(Session, AStoredPictureRedrawsThePreviewWhenItsLayerChanges) {
    const QImage picture = test::photographOfSize({160, 120});
    picture.save(base::libraryPath("a.png"));
    rig.startPhoto();
    runFrames(1);
    rig.session->removeImport(rig.camera);
    rig.session->setRunloopMode(RMKMediaSession::RunloopMode::LayerUpdates);

    const auto import = make_shared<RMKLocalImport>();
    import->setPreviewMaxSize(picture.size());
    rig.session->addImport(import);
    rig.session->createLayerForImport(import, rig.session->editor());
    const auto layer = rig.session->editor()->layerWithImport(import);
    layer->setEffectInfo(RVCategory::effectInfoWithEffectID(0));
    import->setRelativePath("a.png");
    layer->setFlipX(true);
    EXPECT_LT(test::meanDifference(rig.preview, picture.mirrored(true, false)), 1);

    const unsigned frames = gl::Director::shared().totalFrames();
    layer->setFlipX(true);
    EXPECT_EQ(gl::Director::shared().totalFrames(), frames);
}

}  // namespace
