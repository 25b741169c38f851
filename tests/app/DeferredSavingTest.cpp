#include "capture/saving/RMKAsycPhoto.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "screens/camera/session/CaptureRules.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/capture/CameraRig.h"
#include "support/journey/Journey.h"

#include <QDir>

#include <csignal>

namespace {

class DeferredSaving : public test::Journey {
protected:
    DeferredSaving() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void TearDown() override { quit(); }

    /// Takes photos as the camera screen does, after `spoil` has had its turn, and is then killed.
    void shootAndDie(int count, const std::function<void()>& spoil) {
        test::setDeviceValue("camera", "back", writePhoto(test::scratchPath("scene.jpg"), {320, 240}));
        launch();
        test::CameraRig rig;
        rig.startPhoto(test::kCurveLook);
        wait(0.1);
        spoil();
        for (int number = 1; number <= count; ++number) {
            RVAPVInfo record;
            record.setType(RVAPVInfo::Type::Photo);
            // The start tells a capture from the item of another save, which is stored as described, by its source.
            record.setSource(RVAPVInfo::kCameraSource);
            record.setFileName(QString("IMG_%1.jpg").arg(number));
            record.saveToDB();
            RVAsynPhotoObserver::instance().addProcessingItem(record.itemID());
            // The start removes what lies among the library's partial files under no listed item's number.
            QVariantMap info = rig.photoInfo(
                record.fileName(), {{kRMKMediaSessionPropertyPartialFilePath, camera::photoPartialFilePath(record)}});
            info[kRMKMediaSessionPropertyReservedDictionary] =
                QVariantMap{{kReservedItemIDKey, QString::number(record.itemID())}};
            rig.session->capturePhotoWithInfo(info);
        }
        test::settle();
        std::raise(SIGKILL);
    }

    /// The killed process had its sandbox inside our temporary folder.
    static void inheritItsHome() {
        const QString inSandbox = QDir(qEnvironmentVariable("HOME")).relativeFilePath(base::homePath());
        for (const QFileInfo& sandbox : QDir::temp().entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString home = sandbox.filePath() + "/home/" + inSandbox;
            if (base::fileExists(home) && base::removePath(base::homePath()))
                QDir().rename(home, base::homePath());
        }
    }

    static void expectCompletePhotos(size_t count) {
        test::settle();
        const auto records = RVAPVInfo::recordsWithType();
        EXPECT_EQ(records.size(), count);
        for (const auto& record : records)
            EXPECT_EQ(record->deminsions(), QSizeF(320, 240));
        EXPECT_FALSE(RVAsynPhotoObserver::instance().isAnyItemStillInProcessing());
        EXPECT_TRUE(QDir(RMKAsycPhoto::absoluteAsycTempFolderPath()).isEmpty());
    }
};

TEST_F(DeferredSaving, TheNextStartSavesWhatAKilledRunLeftInTheQueue) {
    EXPECT_EXIT(shootAndDie(3, [] { RMKAsycPhoto::asycManager().pauseQueue(); }), testing::KilledBySignal(SIGKILL), "");
    inheritItsHome();
    ASSERT_EQ(QDir(RMKAsycPhoto::absoluteAsycTempFolderPath()).entryList(QDir::Files).size(), 3);
    launch();
    expectCompletePhotos(3);
}

TEST_F(DeferredSaving, StillsReachTheGalleryEvenWhenTheirListIsRuined) {
    EXPECT_EXIT(shootAndDie(2, [] { RMKAsycPhoto::asycManager().pauseQueue(); }), testing::KilledBySignal(SIGKILL), "");
    inheritItsHome();
    base::writeFile(RMKAsycPhoto::requestPlistPath(), "<plist><arr");
    launch();
    expectCompletePhotos(2);
}

TEST_F(DeferredSaving, APhotoThatCouldNotBeWrittenComesBackUnderAFreeName) {
    const auto blockTheFolder = [] {
        base::removePath(base::documentsPath("DCIM"));
        base::writeFile(base::documentsPath("DCIM"), "in the way");
    };
    EXPECT_EXIT(shootAndDie(1, blockTheFolder), testing::KilledBySignal(SIGKILL), "still is kept");
    inheritItsHome();
    base::removePath(base::documentsPath("DCIM"));
    ASSERT_EQ(addPhoto({320, 240})->fileName(), "IMG_1.jpg");
    launch();
    expectCompletePhotos(2);
}

}  // namespace
