#include "CaptureTest.h"
#include "capture/saving/SnapshotKeys.h"
#include "capture/saving/StillFiles.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/gl/RenderScope.h"
#include "platform/image/Codec.h"
#include "render/RVCategory.h"
#include "support/DiskCalls.h"
#include "support/DiskOrder.h"
#include "support/Exiftool.h"
#include "support/FreedMemory.h"
#include "support/Process.h"

#include <QBuffer>
#include <QPainter>

#include <unistd.h>

namespace {

using av::CameraPosition;
using device::Orientation;
using test::meanDifference;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array kOrientations{Orientation::Portrait, Orientation::PortraitUpsideDown, Orientation::LandscapeLeft,
                                   Orientation::LandscapeRight};

/// What a camera sees of the scene, at the photo's size.
QImage middleOf(const QImage& scene, QSize photo) {
    const QSize view = photo.scaled(scene.size(), Qt::KeepAspectRatio);
    return scene.copy({QPoint((scene.width() - view.width()) / 2, 0), view})
        .scaled(photo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray jpegOf(const QImage& picture) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "jpeg", 90));
    return jpeg;
}

class Photo : public CaptureTest {
protected:
    Photo() { show(scene); }

    QImage scene = test::photographOfSize({320, 240});
};

TEST_F(Photo, IsUprightAndUnmirroredHoweverItWasTaken) {
    rig.startPhoto();
    for (int number = 0; const CameraPosition position : {CameraPosition::Back, CameraPosition::Front}) {
        for (const Orientation held : kOrientations) {
            SCOPED_TRACE(testing::Message() << "camera " << int(position) << ", orientation " << int(held));
            rig.useCamera(position);
            rig.hold(held);
            const QImage saved = shoot(QString("%1.jpg").arg(++number));
            ASSERT_EQ(saved.size(), device::isLandscape(held) ? QSize(320, 240) : QSize(240, 320));
            const QImage expected = middleOf(scene, saved.size());
            EXPECT_LT(meanDifference(saved, expected), 6);
            EXPECT_GT(meanDifference(saved, expected.mirrored(true, false)), 12);
        }
    }
    EXPECT_THAT(stills(), IsEmpty());
}

TEST_F(Photo, LooksLikeThePreview) {
    constexpr int kOldFrame = 2203;
    constexpr int kSketch = 1028;
    rig.startPhoto();
    for (const int effect : {test::kCurveLook, kOldFrame, kSketch}) {
        for (const Orientation held : kOrientations) {
            SCOPED_TRACE(testing::Message() << "effect " << effect << ", orientation " << int(held));
            rig.hold(held);
            rig.layer()->setEffectInfo(RVCategory::effectInfoWithEffectID(effect));
            rig.layer()->setContentScale(held == Orientation::LandscapeRight ? 2 : 1);
            const QImage saved = shoot(QString("%1-%2.jpg").arg(effect).arg(int(held)));
            EXPECT_LT(meanDifference(saved, RMKMemObject(rig.preview).withOrientation(held).image()), 7);
            EXPECT_GT(meanDifference(saved, middleOf(scene, saved.size())), 8);
        }
    }
}

TEST_F(Photo, CarriesItsAuthorEffectPlaceAndTheTimeOfTheShot) {
    rig.startPhoto(test::kCurveLook);
    saves.pauseQueue();
    shoot("a.jpg", {{kRMKMediaSessionPropertyAuthor, "Tessaline Glimmora"},
                    {kRMKMedisSessionPropertyPhotoEffectIDsAttached, "52"},
                    {kRMKMediaSessionPropertyLatitude, -33.5},
                    {kRMKMediaSessionPropertyLongtitude, 151.25}});
    const QString shotAt = image::exifDateText(base::currentDate());
    rig.camera->stop();
    clock.advance(600);
    saves.resumeQueue();
    test::settle();

    const auto tags =
        test::run("exiftool", {"-s3", "-n", "-Make", "-DateTimeOriginal", "-MakerNoteUnknownText", "-GPSLatitude",
                               "-GPSLongitude", RMKMediaPhotoFileOutput::pathOfPhoto("a.jpg")});
    EXPECT_EQ(QString(tags.output), "Tessaline Glimmora\n" + shotAt + "\n52\n-33.5\n151.25\n");
    EXPECT_EQ(test::validationWarnings(RMKMediaPhotoFileOutput::pathOfPhoto("a.jpg")).toStdString(), "");
}

TEST_F(Photo, TheDateStandsInTheLowerRightCorner) {
    QImage grey(960, 720, QImage::Format_RGB32);
    grey.fill(qRgb(70, 70, 70));
    show(grey);
    rig.startPhoto();
    std::optional<QImage> first;
    for (const Orientation held : kOrientations) {
        rig.hold(held);
        const QImage saved =
            shoot(QString("%1.jpg").arg(int(held)), {{kRMKMediaSessionPropertyPhotoDateCreated, "12/26/2047"}});
        const QImage corner = saved.copy(saved.width() - 160, saved.height() - 64, 160, 64);
        EXPECT_GT(meanDifference(corner, grey.copy(corner.rect())), 2) << int(held);
        EXPECT_LT(meanDifference(corner, first.value_or(corner)), 1) << int(held);
        first = corner;
    }
    first->save(test::screenshotPath("date-stamp.png"));
}

TEST_F(Photo, ItsSizeFollowsTheQualityAndTheLimitsAndLeavesNoRim) {
    QImage white(1212, 908, QImage::Format_RGB32);
    white.fill(Qt::white);
    show(white);
    rig.startPhoto();
    const auto expectWhite = [&](const QImage& saved, QSize size) {
        ASSERT_EQ(saved.size(), size);
        EXPECT_GT(qGray(saved.pixel(0, 0)), 240);
        EXPECT_GT(qGray(saved.pixel(saved.rect().bottomRight())), 240);
    };
    expectWhite(shoot("small.jpg", {{kRMKMediaSessionPropertyQualityType, 0}}), {606, 454});
    expectWhite(shoot("halved.jpg", {{kRMKMediaSessionPropertyPhotoOptimizedForiPhone4S, true}}), {1212, 908});

    QVariantMap configuration = RMKMediaSession::configurationDictionary();
    configuration[kRMKMediaSessionConfigurationMaxTextureSize] = 1024;
    RMKMediaSession::saveConfiguration(configuration);
    expectWhite(shoot("limited.jpg"), {1212, 908});
}

TEST_F(Photo, TiltShiftBlursOnlyTheSavedPictureOutsideItsZone) {
    rig.startPhoto(1041);
    rig.layer()->setTiltshiftPosition({50, 80});
    rig.layer()->setTiltshiftRadius(15);
    scene.fill(Qt::black);
    for (int x = 0; x < scene.width(); x += 8)
        QPainter(&scene).fillRect(x, 0, 4, scene.height(), Qt::white);
    rig.camera->setMode(RMKCameraImport::Audio);
    show(scene);
    rig.camera->setMode(RMKCameraImport::VideoFrames | RMKCameraImport::StillImages);

    const QImage saved = shoot("a.jpg");
    const auto change = [&](const QImage& picture, int top) {
        return meanDifference(picture.copy(0, top, 320, 8), scene.copy(0, top, 320, 8));
    };
    EXPECT_LT(change(rig.preview, 10), 3);
    EXPECT_LT(change(saved, 188), 6);
    EXPECT_GT(change(saved, 10), 20);
}

TEST_F(Photo, EachShotKeepsItsOwnNameAndEffectEvenWhenTheSessionGoes) {
    rig.startPhoto(test::kMonochromeLook);
    runFrames(1);
    rig.session->capturePhotoWithInfo(rig.photoInfo("grey.jpg"));
    rig.layer()->setEffectInfo(RVCategory::effectInfoWithEffectID(0));
    rig.session->capturePhotoWithInfo(rig.photoInfo("plain.jpg"));
    rig.startVideo();
    rig.session.reset();
    test::settle();

    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidCapturedNotification), ElementsAre("grey.jpg", "plain.jpg"));
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFinishedNotification), ElementsAre("grey.jpg", "plain.jpg"));
    EXPECT_LT(meanDifference(photo("plain.jpg"), scene), 6);
    EXPECT_GT(meanDifference(photo("grey.jpg"), scene), 8);
}

TEST_F(Photo, AStillThatIsNotTakenOrCannotBeReadFails) {
    rig.startPhoto();
    saves.pauseQueue();
    shoot("unreadable.jpg");
    base::writeFile(RMKAsycPhoto::absoluteAsycTempFolderPath() + '/' + stills().at(0), "no picture");
    rig.camera->stop();
    shoot("stopped.jpg");
    rig.camera->setMode(RMKCameraImport::VideoFrames);
    rig.camera->start();
    shoot("no stills.jpg");
    saves.resumeQueue();
    test::settle();

    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFailedNotification),
                ElementsAre("stopped.jpg", "no stills.jpg", "unreadable.jpg"));
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFinishedNotification), IsEmpty());
    EXPECT_EQ(saves.requestCount(), 0);
}

TEST_F(Photo, AFailedWriteKeepsTheStillAndItsRequest) {
    base::writeFile(base::documentsPath("DCIM"), "in the way");
    rig.startPhoto();
    shoot("a.jpg");
    saves.loadRequestListFromPlist();
    test::settle();

    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFailedNotification), ElementsAre("a.jpg"));
    EXPECT_EQ(stills().size(), 1);
    EXPECT_EQ(base::readPlist(RMKAsycPhoto::requestPlistPath()).toList().size(), 1);
    EXPECT_FALSE(saves.isPhotoRequestExisted("a.jpg"));
}

TEST_F(Photo, AnInterruptedSaveStartsAgainAndIsAnnouncedOnce) {
    rig.startPhoto();
    runFrames(1);
    {
        const gl::RenderScope holdsTheSaveUp;
        rig.session->capturePhotoWithInfo(rig.photoInfo("a.jpg"));
        ASSERT_TRUE(test::waitUntil([&] { return saves.isPhotoRequestExisted("a.jpg"); }));
        saves.loadRequestListFromPlist();
        saves.pauseQueue();
    }
    test::settle();
    EXPECT_TRUE(photo("a.jpg").isNull());
    EXPECT_EQ(saves.requestCount(), 1);

    saves.resumeQueue();
    test::settle();
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFinishedNotification), ElementsAre("a.jpg"));
    EXPECT_THAT(base::readPlist(RMKAsycPhoto::requestPlistPath()).toList(), IsEmpty());
}

TEST_F(Photo, CancellingAllStopsOnlyARunningSaveWhichThenStartsAgain) {
    const auto listener = std::make_shared<base::Object>();
    int cancelled = 0;
    base::notifications().addObserver(listener, kAsycRequestDidCancelledEvent, [&] { ++cancelled; });
    rig.startPhoto();
    runFrames(1);
    saves.cancelAllRequests();
    {
        const gl::RenderScope holdsTheSaveUp;
        rig.session->capturePhotoWithInfo(rig.photoInfo("a.jpg"));
        ASSERT_TRUE(test::waitUntil([&] { return saves.isPhotoRequestExisted("a.jpg"); }));
        saves.cancelAllRequests();
    }
    test::settle();
    EXPECT_EQ(cancelled, 1);
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFinishedNotification), ElementsAre("a.jpg"));

    // A save that waits after a pause is not running: cancelling it must not hold up the queue once it resumes.
    {
        const gl::RenderScope holdsTheSaveUp;
        rig.session->capturePhotoWithInfo(rig.photoInfo("b.jpg"));
        ASSERT_TRUE(test::waitUntil([&] { return saves.isPhotoRequestExisted("b.jpg"); }));
        saves.pauseQueue();
    }
    test::settle();
    saves.cancelAllRequests();
    saves.resumeQueue();
    test::settle();
    EXPECT_EQ(cancelled, 2);
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFinishedNotification), ElementsAre("a.jpg", "b.jpg"));
    EXPECT_EQ(saves.requestCount(), 0);
}

// The media folder holds the user's files too, of any name: one like the photo's with ".part" added, or the photo's own
// where an upload took it first.
TEST_F(Photo, IsWrittenAwayFromTheMediaFolderAndNamedNeverOverAnotherFile) {
    const QString path = RMKMediaPhotoFileOutput::pathOfPhoto("a.jpg");
    const QString partial = base::libraryPath("PartialFiles/a.jpg");
    ASSERT_TRUE(base::writeFile(path + ".part", "a user's"));
    rig.startPhoto();
    {
        const test::DiskOrder order;
        EXPECT_LT(meanDifference(shoot("a.jpg"), scene), 6);
        EXPECT_TRUE(order.landedLasting(path));
        const auto canonical = [](const QString& file) {
            return QFileInfo(QFileInfo(file).path()).canonicalFilePath() + '/' + QFileInfo(file).fileName();
        };
        EXPECT_THAT(order.events(), testing::Contains("name " + canonical(partial) + " -> " + canonical(path)));
    }
    EXPECT_EQ(base::readFile(path + ".part"), "a user's");
    EXPECT_FALSE(base::fileExists(partial));

    const QString uploaded = RMKMediaPhotoFileOutput::pathOfPhoto("b.jpg");
    ASSERT_TRUE(base::writeFile(uploaded, "an upload"));
    EXPECT_FALSE(capture::writeAndConfirm(uploaded, base::libraryPath("PartialFiles/b.jpg"), jpegOf(scene)));
    EXPECT_EQ(base::readFile(uploaded), "an upload");
    EXPECT_THAT(QDir(base::libraryPath("PartialFiles")).entryList(QDir::Files), IsEmpty());
    EXPECT_THAT(QDir(base::documentsPath("DCIM")).entryList(QDir::Files),
                testing::UnorderedElementsAre("a.jpg", "a.jpg.part", "b.jpg"));
}

// Where the file system names by a link and the partial file keeps its name a while, or where the name cannot be made
// to last.
TEST_F(Photo, LeavesNoSecondNameAndNoNameThatMayNotLast) {
    rig.startPhoto();
    test::diskcalls::refuseNoReplaceRenames(true);
    test::diskcalls::refuseNextUnlink("PartialFiles");
    EXPECT_LT(meanDifference(shoot("linked.jpg"), scene), 6);
    test::diskcalls::refuseNoReplaceRenames(false);
    test::diskcalls::refuseNextUnlink("");
    EXPECT_FALSE(base::fileExists(base::libraryPath("PartialFiles/linked.jpg")));

    // Should the partial file's name outlast it all the same, the next photo written there is a file of its own.
    const QString linked = RMKMediaPhotoFileOutput::pathOfPhoto("linked.jpg");
    const auto landed = base::readFile(linked);
    ASSERT_EQ(::link(QFile::encodeName(linked).constData(),
                     QFile::encodeName(base::libraryPath("PartialFiles/next.jpg")).constData()),
              0);
    rig.hold(Orientation::Portrait);
    EXPECT_LT(meanDifference(shoot("next.jpg"), middleOf(scene, {240, 320})), 6);
    EXPECT_TRUE(base::readFile(linked) == landed) << "the landed photo was written into";

    test::diskcalls::failNextSync("Documents/DCIM");
    shoot("unsynced.jpg");
    test::diskcalls::failNextSync("");
    EXPECT_THAT(announced(kRMKMediaSessionPhotoDidFailedNotification), ElementsAre("unsynced.jpg"));
    EXPECT_THAT(QDir(base::documentsPath("DCIM")).entryList(QDir::Files),
                testing::UnorderedElementsAre("linked.jpg", "next.jpg"));
    // Its still and request wait for the next start, which saves it under a new name.
    EXPECT_EQ(stills().size(), 1);
    EXPECT_EQ(base::readPlist(RMKAsycPhoto::requestPlistPath()).toList().size(), 1);
}

TEST_F(Photo, AStillThatTheListMissedIsSavedButNotOneThatItIsDoneWith) {
    // An earlier run wrote this photo, but ended before its request was taken off the list.
    rig.startPhoto();
    saves.pauseQueue();
    shoot("done.jpg");
    const QByteArray written = "written";
    base::writeFile(RMKMediaPhotoFileOutput::pathOfPhoto("done.jpg"), written);
    saves.resumeQueue();
    test::settle();

    // The list is written for other photos too, so a still that waited for its request may be older than the list.
    const QDateTime listed = QFileInfo(RMKAsycPhoto::requestPlistPath()).lastModified();
    for (const auto& [name, age] : {std::pair("before.jpg", 60), std::pair("after.jpg", -60)}) {
        QFile still(RMKAsycPhoto::absoluteAsycTempFolderPath() + '/' + name);
        ASSERT_TRUE(still.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && scene.save(&still, "jpeg", 95));
        still.setFileTime(listed.addSecs(-age), QFile::FileModificationTime);
    }
    saves.loadRequestListFromPlist();
    test::settle();
    for (const char* name : {"before.jpg", "after.jpg"})
        EXPECT_LT(meanDifference(photo(name), scene), 6) << name;
    EXPECT_THAT(QDir(base::documentsPath("DCIM")).entryList(QDir::Files),
                testing::UnorderedElementsAre("done.jpg", "before.jpg", "after.jpg"));
    EXPECT_EQ(base::readFile(RMKMediaPhotoFileOutput::pathOfPhoto("done.jpg")), written);
    EXPECT_EQ(stills().size(), 1) << "a still stays while no whole photo holds it";
}

TEST_F(Photo, AStillIsKeptAsideOnlyWhileNoWholePhotoHoldsIt) {
    // Earlier runs wrote these photos, the second cut short, and ended before their requests left the list.
    rig.startPhoto();
    saves.pauseQueue();
    shoot("whole.jpg");
    shoot("cut.jpg");
    const QString cut = RMKMediaPhotoFileOutput::pathOfPhoto("cut.jpg");
    const QByteArray jpeg = jpegOf(scene);
    base::writeFile(RMKMediaPhotoFileOutput::pathOfPhoto("whole.jpg"), jpeg);
    base::writeFile(cut, jpeg.left(jpeg.size() / 2));
    saves.resumeQueue();
    test::settle();
    EXPECT_EQ(stills().size(), 1);
    EXPECT_EQ(base::readFile(cut), jpeg.left(jpeg.size() / 2)) << "the request finishes without writing";

    // Its still is not saved as one that no request knows, nor saved again while the photo stays cut.
    saves.loadRequestListFromPlist();
    test::settle();
    EXPECT_EQ(stills().size(), 1);
    EXPECT_THAT(QDir(base::documentsPath("DCIM")).entryList(QDir::Files), ElementsAre("cut.jpg", "whole.jpg"));

    base::writeFile(cut, jpeg);
    saves.loadRequestListFromPlist();
    test::settle();
    EXPECT_THAT(stills(), IsEmpty());
    EXPECT_THAT(base::readPlist(RMKAsycPhoto::requestPlistPath()).toList(), IsEmpty());
}

TEST_F(Photo, AStillKeptAsideByAnEarlierRunGoesOnceAWholePhotoHoldsIt) {
    QVariantList list;
    for (const QString name : {"held.jpg", "alone.jpg"}) {
        const QString still = RMKAsycPhoto::relativeAsycTempFolderPath() + '/' + name;
        base::writeFile(base::libraryPath(still), jpegOf(scene));
        list << QVariantMap{{"RequestInfo", capture::plainSnapshot(still)}, {"RequestSetAside", true}};
        base::moveFile(base::libraryPath(still), base::libraryPath(capture::setAsidePath(still)));
    }
    base::writePlist(RMKAsycPhoto::requestPlistPath(), list);
    base::writeFile(RMKMediaPhotoFileOutput::pathOfPhoto("held.jpg"), jpegOf(scene));

    saves.loadRequestListFromPlist();
    test::settle();
    EXPECT_THAT(stills(), ElementsAre("alone.jpg.done"));
    EXPECT_THAT(QDir(base::documentsPath("DCIM")).entryList(QDir::Files), ElementsAre("held.jpg"));
    const QVariantList kept = base::readPlist(RMKAsycPhoto::requestPlistPath()).toList();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(RMKPhotoRequest(kept.at(0).toMap().value("RequestInfo").toMap()).stillPaths(),
              QStringList{"AyscTemp/alone.jpg"});
}

TEST_F(Photo, AStillWhoseSaveThrewIsSavedOnceThoughItCannotBeRenamed) {
    const auto breaker = std::make_shared<base::Object>();
    std::atomic<bool> isBroken = false;
    const auto breakOnce = [&] {
        if (!isBroken.exchange(true))
            throw std::runtime_error("broken");
    };
    rig.startPhoto();
    struct Case {
        const char* name;
        QString brokenBy;
        bool isWritten;
    };
    for (const auto& [name, brokenBy, isWritten] :
         {Case{"unwritten.jpg", kRMKMediaSessionPhotoDidFailedNotification, false},
          Case{"written.jpg", kRMKMediaSessionPhotoDidFinishedNotification, true}}) {
        SCOPED_TRACE(name);
        saves.pauseQueue();
        const QStringList before = stills();
        shoot(name);
        QStringList added = stills();
        added.removeIf([&](const QString& still) { return before.contains(still); });
        ASSERT_EQ(added.size(), 1);
        const QString still = added.at(0);
        // A folder stands where the still would be set aside. A save that threw before its photo was written keeps the
        // still; one that threw after leaves nothing. Neither is saved again at the next start.
        base::makeFolder(RMKAsycPhoto::absoluteAsycTempFolderPath() + '/' + still + ".done/in the way");
        if (!isWritten) {
            base::removePath(base::documentsPath("DCIM"));
            base::writeFile(base::documentsPath("DCIM"), "in the way");
        }
        isBroken = false;
        base::notifications().addObserver(breaker, brokenBy, breakOnce);
        saves.resumeQueue();
        test::settle();
        base::notifications().removeObserver(breaker);
        ASSERT_TRUE(isBroken);
        if (!isWritten)
            base::removePath(base::documentsPath("DCIM"));

        saves.loadRequestListFromPlist();
        test::settle();
        EXPECT_EQ(QDir(base::documentsPath("DCIM")).entryList(QDir::Files),
                  isWritten ? QStringList{"written.jpg"} : QStringList());
        EXPECT_EQ(stills().contains(still), !isWritten);
    }
}

// An older build wrote a photo beside its name, and its list says nothing of a partial file.
TEST_F(Photo, ARequestThatNamesNoPartialFileIsTakenUpAsARetry) {
    const QString list = RMKAsycPhoto::requestPlistPath();
    rig.startPhoto();
    saves.pauseQueue();
    shoot("a.jpg");
    QVariantMap entry = base::readPlist(list).toList().at(0).toMap();
    const QString still = RMKAsycPhoto::absoluteAsycTempFolderPath() + '/' + stills().at(0);
    const QByteArray jpeg = *base::readFile(still);
    saves.resumeQueue();
    test::settle();

    QVariantMap request = entry["RequestInfo"].toMap();
    QVariantMap info = request[kRMKMediaSessionSessionInfoForAsyncSave].toMap();
    QVariantMap dictionary = info[kRMKMediaSessionPropertyPhotoDictionary].toMap();
    ASSERT_EQ(dictionary.take(kRMKMediaSessionPropertyPartialFilePath), "PartialFiles/a.jpg");
    info[kRMKMediaSessionPropertyPhotoDictionary] = dictionary;
    request[kRMKMediaSessionSessionInfoForAsyncSave] = info;
    entry["RequestInfo"] = request;
    base::removePath(RMKMediaPhotoFileOutput::pathOfPhoto("a.jpg"));
    base::writeFile(still, jpeg);
    base::writePlist(list, QVariantList{entry});
    saves.loadRequestListFromPlist();
    test::settle();
    EXPECT_LT(meanDifference(photo("a.jpg"), scene), 6);
    EXPECT_EQ(saves.requestCount(), 0);
    EXPECT_THAT(stills(), IsEmpty());
}

TEST_F(Photo, ADamagedListLosesNoOtherPhoto) {
    const QString list = RMKAsycPhoto::requestPlistPath();
    rig.startPhoto();
    saves.pauseQueue();
    shoot("a.jpg");
    const QVariant entry = base::readPlist(list).toList().at(0);
    const QString still = RMKAsycPhoto::absoluteAsycTempFolderPath() + '/' + stills().at(0);
    const QByteArray jpeg = *base::readFile(still);
    saves.resumeQueue();
    test::settle();

    base::removePath(RMKMediaPhotoFileOutput::pathOfPhoto("a.jpg"));
    base::writeFile(still, jpeg);
    base::writeFile(list, "<plist><arr");
    saves.loadRequestListFromPlist();
    test::settle();
    EXPECT_TRUE(base::fileExists(list + ".damaged"));
    EXPECT_LT(meanDifference(photo(QFileInfo(still).fileName()), scene), 6);

    base::writeFile(still, jpeg);
    const QVariantMap nonsense{
        {"RequestInfo", QVariantMap{{"RMKMediaSessionImportsInfoForAsyncSave", QVariantList{7}}}}};
    base::writePlist(list, QVariantList{"text", nonsense, entry});
    saves.loadRequestListFromPlist();
    test::settle();
    EXPECT_LT(meanDifference(photo("a.jpg"), scene), 6);
    EXPECT_EQ(saves.requestCount(), 0);
}

// What the camera and the saves free stays in the heap, which gives it back once neither runs.
TEST(PhotoMemory, TheHeapGivesBackWhatItKeptOnceNeitherTheCameraNorASaveRuns) {
    if (!test::allocatesFromTheSystemHeap())
        GTEST_SKIP() << "The sanitizer's heap is not the system's.";
    const QString scene = test::scratchPath("scene.png");
    ASSERT_TRUE(test::photographOfSize({320, 240}).save(scene));
    test::setDeviceValue("camera", "back", scene);
    base::ManualClock clock;
    RMKAsycPhoto& saves = RMKAsycPhoto::asycManager();
    auto rig = std::make_unique<test::CameraRig>();
    rig->startPhoto();
    clock.advance(1.0 / 30);
    test::settle();

    const test::FreedBlocks whileOpen;
    ASSERT_TRUE(whileOpen.wereKept());
    ASSERT_TRUE(rig->session->capturePhotoWithInfo(rig->photoInfo("a.jpg")));
    test::settle();
    ASSERT_TRUE(base::fileExists(RMKMediaPhotoFileOutput::pathOfPhoto("a.jpg")));
    EXPECT_GT(whileOpen.residentShare(), 0.9) << "while the camera is open";

    saves.pauseQueue();
    ASSERT_TRUE(rig->session->capturePhotoWithInfo(rig->photoInfo("b.jpg")));
    test::settle();
    rig.reset();
    test::settle();
    // What is still in use may lie among them.
    EXPECT_LT(whileOpen.residentShare(), 0.25) << "once the camera has gone";

    const test::FreedBlocks beforeTheSave;
    ASSERT_TRUE(beforeTheSave.wereKept());
    saves.resumeQueue();
    test::settle();
    ASSERT_TRUE(base::fileExists(RMKMediaPhotoFileOutput::pathOfPhoto("b.jpg")));
    EXPECT_LT(beforeTheSave.residentShare(), 0.25) << "once the save has ended";
}

TEST_F(Photo, TheHeapGivesBackWhatItKeptOnceAModeWithoutFramesHasClosedTheCamera) {
    if (!test::allocatesFromTheSystemHeap())
        GTEST_SKIP() << "The sanitizer's heap is not the system's.";
    rig.startPhoto();
    runFrames(1);
    const test::FreedBlocks freed;
    ASSERT_TRUE(freed.wereKept());
    rig.camera->setMode(RMKCameraImport::Audio);
    ASSERT_EQ(rig.camera->activeMode(), RMKCameraImport::Audio);
    EXPECT_LT(freed.residentShare(), 0.25);
}

}  // namespace
