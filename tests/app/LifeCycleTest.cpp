#include "common/DeviceInfo.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/Usage.h"
#include "platform/ui/Application.h"
#include "support/Process.h"
#include "support/journey/Journey.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

namespace {

using enum RVSceneTag;
using device::Orientation;

/// Stands for any screen, and writes down what it is told.
class Screen : public ui::ViewController, public frame::SceneScreen {
public:
    Screen(RVSceneTag scene, std::string& diary) : name_(std::to_string(static_cast<int>(scene))), diary_(diary) {
        note("made");
    }
    ~Screen() override { note("gone"); }

    void sceneWillResignActive() override { note("resigns"); }
    void sceneWillBeLeft() override { note("left"); }

private:
    void note(const char* news) { diary_ += name_ + ' ' + news + ", "; }

    std::string name_;
    std::string& diary_;
};

class LifeCycle : public test::Journey {
protected:
    void TearDown() override { quit(); }

    void start() {
        frame::SceneSwitcher::Factories scenes;
        for (const RVSceneTag scene : {Home, Capture, EditView})
            scenes[scene] = [=, this](RVSceneTag, const SceneInfo&) { return std::make_shared<Screen>(scene, diary); };
        launch(scenes);
    }

    RVConfiguration& settings = RVConfiguration::instance();
    std::string diary;
};

TEST_F(LifeCycle, TheOldScreenIsToldAndThenReleasedAfterTheTransition) {
    start();
    frame::switchToScene(Capture, SceneDirection::FromBottom);
    wait(0.2);
    EXPECT_EQ(diary, "1 made, 2 made, 1 left, ");
    wait();
    EXPECT_EQ(diary, "1 made, 2 made, 1 left, 1 gone, ");
    EXPECT_TRUE(base::readFile(device::usageLogPath())->contains("SwitchView"));

    goTo(AutoReview);
    EXPECT_EQ(scene(), Capture);
    frame::switchViewController(Home, EditView, SceneDirection::FromLeft);
    frame::backToPreScene();
    wait();
    EXPECT_EQ(scene(), Home);
    EXPECT_TRUE(screen<Screen>());
}

TEST_F(LifeCycle, OpensOnTheCameraWhenAskedTo) {
    settings.cameraEnter = true;
    addPhoto();
    addVideo();
    start();
    EXPECT_EQ(scene(), Capture);
    EXPECT_EQ(settings.version.status(), RVVersionNew::Status::Current);
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 2);
}

TEST_F(LifeCycle, MediaWithoutADatabaseMeansTheHomeScreenUntilItIsRebuilt) {
    settings.cameraEnter = true;
    writePhoto(library::mediaPath("IMG_1.jpg"));
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(scene(), Home);
        EXPECT_TRUE(RVConfiguration().needRebuildDB);
        quit();
    }
}

TEST_F(LifeCycle, MinimisingSavesAndComingBackCountsAnActivation) {
    start();
    settings.photoBig = true;
    ui::Application::instance().suspend();
    EXPECT_TRUE(RVConfiguration().photoBig);
    EXPECT_TRUE(settings.copyCamerRoll);

    settings.galleryConfiguration.tipNumber = 3;
    base::writeFile(device::photoLibraryFolder() + "/Camera", "a file in the album's place");
    ui::Application::instance().resume();
    EXPECT_EQ(diary, "1 made, 1 resigns, ");
    EXPECT_EQ(settings.stepIntoCameraTimes, 2);
    EXPECT_EQ(settings.galleryConfiguration.tipNumber, 3);
    EXPECT_FALSE(settings.copyCamerRoll);
}

TEST_F(LifeCycle, ObserversOfATurnFindTheValidOrientationUpToDate) {
    start();
    std::vector<Orientation> seen;
    const base::Object observer;
    base::notifications().addObserver(&observer, device::kOrientationDidChange,
                                      [&] { seen.push_back(common::validDeviceOrientation()); });
    device::setOrientation(Orientation::Portrait);
    device::tilt(80);
    wait(3);
    EXPECT_EQ(seen, (std::vector{Orientation::Portrait, Orientation::LandscapeRight}));
}

test::ProcessResult runProgram() {
    return test::run(QCoreApplication::applicationDirPath() + "/glimmora", {});
}

TEST_F(LifeCycle, AStartRemovesThePhotoThatAnEditorsSaveLeftSetAside) {
    const QString aside = base::temporaryPath("EditedPhoto.pixels");
    ASSERT_TRUE(base::writeFile(aside, QByteArray(4096, '\x7f')));
    start();
    EXPECT_FALSE(QFileInfo::exists(aside));
}

TEST_F(LifeCycle, AStartRemovesTheFilesOfUploadsThatWereCutShortAndNothingElse) {
    const QString upload = base::temporaryPath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tmp");
    ASSERT_TRUE(base::writeFile(upload, QByteArray(4096, 'u')));
    // A packed archive whose download did not end, and the web folder's link.
    const QStringList others = {base::temporaryPath("Media.zip_5F3A"), base::temporaryPath("docroot")};
    for (const QString& other : others)
        ASSERT_TRUE(base::writeFile(other, "kept"));
    start();
    EXPECT_FALSE(QFileInfo::exists(upload));
    for (const QString& other : others)
        EXPECT_TRUE(QFileInfo::exists(other)) << other.toStdString();
}

TEST_F(LifeCycle, ASecondCopySaysSoAndExits) {
    start();
    // The file of an upload that the first copy receives.
    const QString upload = base::temporaryPath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tmp");
    ASSERT_TRUE(base::writeFile(upload, QByteArray(4096, 'u')));
    const auto second = runProgram();
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(second.errors.contains("already running")) << second.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(upload));
}

TEST_F(LifeCycle, AnUnusableHomeIsNamed) {
    base::writeFile(library::mediaPath(), "a file in the folder's place");
    const auto result = runProgram();
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errors.contains("can't write")) << result.errors.toStdString();
}

}  // namespace
