#include "Fixtures.h"
#include "common/CaptureNotifications.h"
#include "common/DeviceInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVGalleryController.h"
#include "library/RVSaveToTool.h"
#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/PropertyList.h"
#include "platform/base/Text.h"
#include "support/FreedMemory.h"

#include <QDir>

namespace {

using namespace test;
using testing::ElementsAre;

class Processing : public testing::Test, public base::Object {
protected:
    Processing() {
        base::notifications().addObserver(this, kFinishGenerateItemThumb, [this](const base::Notification& finished) {
            EXPECT_EQ(finished.userInfo[kGeneratedItemThumb].value<image::Image>().size(), QSizeF(148, 148));
            announced.append(finished.userInfo[kFinishGenerateItemThumbID].toString());
        });
    }

    std::shared_ptr<RVAPVInfo> startCapture(const QString& fileName) {
        const auto record = addRecord(fileName);
        observer.addProcessingItem(record->itemID());
        return record;
    }

    /// From another thread, as the queue of deferred saves does.
    static void report(const QString& name, int itemID) {
        const QVariantMap reserved{{kReservedItemIDKey, QString::number(itemID)}};
        base::runInBackground([=] {
            base::notifications().post(name, nullptr, {{kRMKMediaSessionPropertyReservedDictionary, reserved}});
        });
        settle();
    }

    RVAsynPhotoObserver& observer = RVAsynPhotoObserver::instance();
    QStringList announced;
};

TEST_F(Processing, AFinishedCaptureIsCompletedCopiedAndShownInTheGallery) {
    observer.setCopiesToAlbum([] { return true; });
    const auto placeholder = startCapture("IMG_1.jpg");
    writePhoto(placeholder->filePath(), {400, 300});
    EXPECT_TRUE(RVAPVInfo::lastItem()->thumbnailData().isEmpty());
    EXPECT_EQ(base::readPlist(library::processingListPath()).toList().size(), 1);

    RVGalleryController gallery;
    QSizeF sizeInGallery;
    base::notifications().addObserver(this, kFinishReloadItemThumb, [&](const base::Notification& reloaded) {
        const auto task = gallery.getCachedThumb(reloaded.userInfo[kFinishReloadItemThumbID].toInt());
        sizeInGallery = task->getExtraDataWithClass<RVAPVInfo>()->deminsions();
    });
    report(kRMKMediaSessionPhotoDidFinishedNotification, placeholder->itemID());

    const auto record = RVAPVInfo::lastItem();
    EXPECT_FALSE(observer.isAnyItemStillInProcessing());
    EXPECT_THAT(announced, ElementsAre("1"));
    EXPECT_EQ(sizeInGallery, QSizeF(400, 300));
    EXPECT_EQ(base::readFile(RVAPVInfo::latestItemThumbPath()), record->thumbnailData());
    EXPECT_TRUE(record->savedToCameraRoll());
    EXPECT_EQ(savedPhotos().size(), 1);
}

TEST_F(Processing, AFailureDeletesOnlyARecordThatIsInProcessing) {
    const auto finished = addPhoto("IMG_1.jpg");
    const auto failing = startCapture("IMG_2.jpg");
    report(kRMKMediaSessionVideoDidFailedNotification, failing->itemID());
    report(kRMKMediaSessionPhotoDidFailedNotification, finished->itemID());
    EXPECT_THAT(RVAPVInfo::allItemsIDWithType(), ElementsAre(finished->itemID()));
    EXPECT_FALSE(observer.isAnyItemStillInProcessing());
}

TEST_F(Processing, ASaveThatOutlivedItsDatabaseStillGetsARecord) {
    writePhoto(library::mediaPath("IMG_40.jpg"));
    report(kRMKMediaSessionPhotoDidFinishedNotification, 40);
    EXPECT_TRUE(RVAPVInfo::apvInfoWithFileName("IMG_40.jpg"));
}

TEST_F(Processing, LeftoversOfAnEarlierRunAreCompletedOrRemoved) {
    writePhoto(addRecord("IMG_1.jpg")->filePath());
    const QString unfinished = library::partialFilePath(addRecord("MOV_2.mov", RVAPVInfo::Type::Video)->itemID());
    base::writeFile(unfinished, "half a recording");
    addRecord("IMG_3.jpg");
    base::writeFile(addRecord("MOV_1.mov", RVAPVInfo::Type::Video)->filePath(), "cut short");
    base::writePlist(library::processingListPath(), QVariantList{1, 2, 3, 4, 99});
    startCapture("IMG_5.jpg");

    observer.recoverLeftoverItems({3});
    settle();
    EXPECT_THAT(RVAPVInfo::allItemsIDWithType(), ElementsAre(1, 3, 4, 5));
    EXPECT_THAT(observer.allItemsInProcessing(), ElementsAre(3, 5));
    EXPECT_THAT(announced, ElementsAre("1", "4"));
    EXPECT_FALSE(base::fileExists(unfinished));
    EXPECT_TRUE(savedPhotos().isEmpty());
}

// An upload may give a user's file any name, one like a capture's with ".part" added too.
TEST_F(Processing, AStartLeavesAUsersFileNamedLikeACaptureWithPartAdded) {
    const auto movie = addRecord("MOV_1.mov", RVAPVInfo::Type::Video);
    const auto photo = addRecord("IMG_1.jpg");
    QStringList users;
    for (const auto& capture : {movie, photo}) {
        RVAPVInfo upload;
        upload.setType(RVAPVInfo::Type::Photo);
        upload.setFileName(capture->fileName() + ".part");
        writePhoto(upload.filePath());
        ASSERT_TRUE(upload.describeFile() && upload.saveToDB());
        users << upload.fileName();
        ASSERT_TRUE(base::writeFile(library::partialFilePath(capture->itemID()), "cut short"));
    }
    base::writePlist(library::processingListPath(), QVariantList{movie->itemID(), photo->itemID()});

    observer.recoverLeftoverItems({});
    settle();
    for (const auto& capture : {movie, photo}) {
        EXPECT_FALSE(RVAPVInfo::apvInfoWithItemID(capture->itemID())) << capture->fileName().toStdString();
        EXPECT_FALSE(base::fileExists(library::partialFilePath(capture->itemID())))
            << capture->fileName().toStdString();
    }
    for (const QString& name : users) {
        EXPECT_TRUE(base::fileExists(library::mediaPath(name))) << name.toStdString();
        EXPECT_TRUE(RVAPVInfo::apvInfoWithFileName(name)) << name.toStdString();
    }
}

// A kill between a capture's record and its place in the list leaves a record that nothing would finish.
TEST_F(Processing, ARecordThatNeverReachedTheListAndHasNoFileIsRemoved) {
    const auto finished = addPhoto("IMG_1.jpg");
    addRecord("IMG_2.jpg");
    const auto written = addRecord("IMG_3.jpg");
    writePhoto(written->filePath());
    const auto movie = addRecord("MOV_1.mov", RVAPVInfo::Type::Video);
    base::removePath(finished->filePath());

    observer.recoverLeftoverItems({});
    settle();
    EXPECT_THAT(RVAPVInfo::allItemsIDWithType(), ElementsAre(finished->itemID(), written->itemID()));
    EXPECT_FALSE(RVAPVInfo::apvInfoWithItemID(written->itemID())->thumbnailData().isEmpty());
    EXPECT_FALSE(RVAPVInfo::apvInfoWithItemID(movie->itemID()));
}

TEST_F(Processing, ALeftoverThatTheAlbumHoldsAlreadyIsMarkedNotCopiedAgain) {
    observer.setCopiesToAlbum([] { return true; });
    const auto copied = addRecord("IMG_1.jpg");
    writePhoto(copied->filePath(), {400, 300});
    // As a run copies it, before a kill keeps the record from saying so.
    ASSERT_EQ(library::copyToAlbum(copied->filePath(), library::notingAlbumCopyOf(copied->itemID())),
              device::PhotoLibraryError::None);
    writePhoto(addRecord("IMG_2.jpg")->filePath());
    base::writePlist(library::processingListPath(), QVariantList{1, 2});

    observer.recoverLeftoverItems({});
    settle();
    EXPECT_THAT(announced, ElementsAre("1", "2"));
    EXPECT_EQ(savedPhotos().size(), 2);
    for (const int itemID : {1, 2})
        EXPECT_TRUE(RVAPVInfo::apvInfoWithItemID(itemID)->savedToCameraRoll()) << itemID;
}

// Two shots of a still scene within one second are the same file, and each is to reach the album.
TEST_F(Processing, ALeftoverTwinOfACopiedPhotoIsCopiedToo) {
    observer.setCopiesToAlbum([] { return true; });
    const auto copied = addRecord("IMG_1.jpg");
    writePhoto(copied->filePath(), {400, 300});
    ASSERT_EQ(library::copyToAlbum(copied->filePath()), device::PhotoLibraryError::None);
    copied->setSavedToCameraRoll(true);
    ASSERT_TRUE(copied->saveToDB());
    const auto twin = addRecord("IMG_2.jpg");
    ASSERT_TRUE(base::copyFile(copied->filePath(), twin->filePath()));
    base::writePlist(library::processingListPath(), QVariantList{twin->itemID()});

    observer.recoverLeftoverItems({});
    settle();
    EXPECT_EQ(savedPhotos().size(), 2);
    EXPECT_TRUE(RVAPVInfo::apvInfoWithItemID(twin->itemID())->savedToCameraRoll());
}

TEST_F(Processing, WhatFinishedInTheBackgroundIsAnnouncedAgain) {
    writePhoto(startCapture("IMG_1.jpg")->filePath());
    observer.setApplicationInBackground(true);
    report(kRMKMediaSessionPhotoDidFinishedNotification, 1);
    observer.setApplicationInBackground(false);
    observer.setApplicationInBackground(false);
    settle();
    EXPECT_THAT(announced, ElementsAre("1", "1"));
}

TEST_F(Processing, TheHeapGivesBackWhatItKeptOnceNoItemIsLeftAndNoSaveRuns) {
    if (!allocatesFromTheSystemHeap())
        GTEST_SKIP() << "The sanitizer's heap is not the system's.";
    for (const bool saveEndsFirst : {true, false}) {
        SCOPED_TRACE(saveEndsFirst ? "the save ends first" : "the record is complete first");
        const auto capture = startCapture(QString("IMG_%1.jpg").arg(saveEndsFirst));
        writePhoto(capture->filePath(), {400, 300});
        const FreedBlocks freed;
        ASSERT_TRUE(freed.wereKept());
        // A save announces its photo before it has freed its pictures.
        std::optional<memory::PictureWork> save(std::in_place);
        if (saveEndsFirst) {
            save.reset();
            EXPECT_GT(freed.residentShare(), 0.9) << "while an item is in processing";
        }
        report(kRMKMediaSessionPhotoDidFinishedNotification, capture->itemID());
        if (!saveEndsFirst) {
            EXPECT_GT(freed.residentShare(), 0.9) << "while a save runs";
            save.reset();
        }
        EXPECT_LT(freed.residentShare(), 0.25);
    }
}

class Export : public testing::Test, public base::Object, public RVSaveToToolDelegate {
protected:
    Export() { tool.setDelegate(this); }

    void lackOfFreeSpace(qint64, qint64) override { events.append("no room"); }
    void transferStart(int count) override { events.append(base::format("start %d", count)); }
    void taskFailed(int index, Error) override { events.append(base::format("failed %d", index)); }
    void transferProgressUpdated(int, int done, const std::shared_ptr<RVAPVInfo>& item, bool succeeded) override {
        events.append(base::format("%d %@ %d", done, item->fileName(), succeeded));
    }
    void allTasksFinish(int count, int failed, Error error) override {
        events.append(base::format("end %d %d %d", count, failed, error));
    }

    RVSaveToTool& tool = RVSaveToTool::sharedManager();
    QStringList events;
};

TEST_F(Export, ReportsEachTaskAndGoesOnAfterAFailure) {
    tool.addTask(addRecord("IMG_1.jpg"));
    tool.addTask(addPhoto("IMG_2.png"));
    tool.startTransfer();
    settle();
    EXPECT_THAT(events, ElementsAre("start 2", "failed 0", "1 IMG_1.jpg 0", "2 IMG_2.png 1", "end 2 1 -3300"));
    ASSERT_EQ(savedPhotos().size(), 1);
    EXPECT_TRUE(savedPhotos().first().endsWith(".jpg"));
}

TEST_F(Export, StopsWhenResetAndDoesNotStartWithoutRoom) {
    const auto record = addPhoto("IMG_1.jpg");
    tool.addTask(record);
    tool.addTask(record);
    tool.startTransfer();
    tool.reset();
    settle();
    EXPECT_EQ(savedPhotos().size(), 1);

    // A sparse file takes no room.
    ASSERT_TRUE(QFile::resize(record->filePath(), common::freeDiskSpace()));
    tool.addTask(record);
    tool.addTask(record);
    tool.startTransfer();
    settle();
    EXPECT_THAT(events, ElementsAre("start 2", "no room"));
}

}  // namespace
