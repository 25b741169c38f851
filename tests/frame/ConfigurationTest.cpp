#include "frame/RVConfiguration.h"
#include "platform/base/Archive.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"
#include "support/Process.h"

#include <QDir>

namespace {

using Camera = RVCameraConfiguration;

TEST(Configuration, HoldsAfterARestart) {
    const QVariantMap friends{{"Twitter_1", QVariantMap{{"FriendsArray", QVariantList{"ann"}}, {"HasNext", true}}}};
    RVConfiguration before;
    before.videoBig = false;
    before.stepIntoCameraTimes = 4;
    before.cameraConfiguration.flashMode = Camera::Flash::On;
    before.cameraConfiguration.zoomRate = 2.5;
    before.cameraConfiguration.colorSplashPos = {0.25, 0.75};
    before.cameraConfiguration.colorSplashColor = 0xFFB02E;
    before.cameraConfiguration.setCurEffectID(7);
    before.cameraConfiguration.photoMode = Camera::kPanoramaPhotoMode;
    before.cameraConfiguration.setCurEffectID(9);
    before.galleryConfiguration.setFromTag(RVSceneTag::Capture);
    before.galleryConfiguration.setFromTag(RVSceneTag::EditView);
    before.shareConfiguration.friendsDict = friends;
    EXPECT_TRUE(RVConfiguration().videoBig);
    before.save();

    RVConfiguration after;
    EXPECT_FALSE(after.videoBig);
    EXPECT_EQ(after.stepIntoCameraTimes, 4);
    Camera& camera = after.cameraConfiguration;
    EXPECT_EQ(camera.flashMode, Camera::Flash::On);
    EXPECT_EQ(camera.zoomRate, 2.5);
    EXPECT_EQ(camera.colorSplashPos, QPointF(0.25, 0.75));
    EXPECT_EQ(camera.colorSplashColor, 0xFFB02Eu);
    EXPECT_EQ(camera.curEffectID(), 9);
    camera.photoMode = 0;
    EXPECT_EQ(camera.curEffectID(), 7);
    EXPECT_EQ(after.galleryConfiguration.fromTag, RVSceneTag::EditView);
    EXPECT_EQ(after.galleryConfiguration.firstFromTag, RVSceneTag::Capture);
    EXPECT_EQ(after.shareConfiguration.friendsDict, friends);

    const QFileInfo file = QDir(base::libraryPath("Preferences")).entryInfoList(QDir::Files).value(0);
    const auto read = test::run(test::kPython, {"-c", R"(
import plistlib, sys
camera = plistlib.loads(plistlib.load(open(sys.argv[1], 'rb'))['RVCameraConfiguration'])
print(camera['RVCameraConfiguration_PhotoMode']))",
                                                file.filePath()});
    EXPECT_EQ(read.output.toStdString(), "2\n") << read.errors.toStdString();
}

TEST(Configuration, DamagedValuesFallBackOnTheirDefaults) {
    base::Archive camera("RVCameraConfiguration");
    camera.set("RVCameraConfiguration_CameraPosition", 9);
    camera.set("RVCameraConfiguration_ZoomRate", "wide");
    camera.set("RVCameraConfiguration_FocusPoint", 3);
    camera.set("RVCameraConfiguration_ColorSplashPos", QString("{7, -1}"));
    camera.set("RVCameraConfiguration_ShowGrid", true);
    auto& defaults = base::UserDefaults::standard();
    defaults.setValue("RVCameraConfiguration", camera.toData());
    defaults.setValue("RVGalleryConfiguration", QByteArray("bplist00 cut short"));
    defaults.setValue("RVConfiguration_VideoBig", QVariantList{1});

    const RVConfiguration settings;
    EXPECT_EQ(settings.cameraConfiguration.cameraPosition, Camera::Position::Back);
    EXPECT_EQ(settings.cameraConfiguration.zoomRate, 1);
    EXPECT_EQ(settings.cameraConfiguration.focusPointOfInterest, QPointF(0.5, 0.5));
    EXPECT_EQ(settings.cameraConfiguration.colorSplashPos, QPointF(0.5, 0.5));
    EXPECT_TRUE(settings.cameraConfiguration.showGrid);
    EXPECT_TRUE(settings.videoBig);
}

TEST(Configuration, OnlyAnotherMajorVersionNeedsTheLongUpdate) {
    using enum RVVersionNew::Status;
    RVConfiguration settings;
    EXPECT_EQ(settings.version.status(), FirstInstall);
    EXPECT_FALSE(settings.version.longTimeUpdate());

    for (const auto& [last, isLong] : {std::pair{RVVersionNew::versionString() + ".0", false}, {"0.9.0.1", true}}) {
        base::UserDefaults::standard().setValue("RVVersionNew_Version", last);
        EXPECT_EQ(settings.version.status(), Upgrade);
        EXPECT_EQ(settings.version.longTimeUpdate(), isLong);
        settings.updateIfNeed();
        EXPECT_EQ(settings.version.status(), Current);
    }
}

}  // namespace
