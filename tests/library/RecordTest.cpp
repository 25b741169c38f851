#include "Fixtures.h"
#include "library/RVDBMgr.h"
#include "library/RVGalleryController.h"
#include "library/RVKUploadItem.h"
#include "platform/base/Archive.h"
#include "support/DiskCalls.h"
#include "support/Movies.h"
#include "support/Process.h"

#include <QFile>

#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace test;
using library::mediaPath;
using testing::ElementsAre;
using Type = RVAPVInfo::Type;

QStringList listedNames() {
    QStringList names;
    for (const auto& record : RVAPVInfo::recordsWithType())
        names.append(record->fileName());
    return names;
}

/// The gallery's and the viewer's delete, and the Wi-Fi page's.
const std::pair<const char*, std::function<bool(const RVAPVInfo&)>> kDeletions[] = {
    {"of the item", [](const RVAPVInfo& item) { return RVAPVInfo::deleteItems({item.itemID()}); }},
    {"of the name", [](const RVAPVInfo& item) { return RVAPVInfo::deleteFileNamed(item.fileName()); }},
};

/// Deletes the item while the disk refuses to let its file go, which is left without its record.
void deleteLeavingFile(const RVAPVInfo& item, const std::function<bool(const RVAPVInfo&)>& remove) {
    const QByteArray path = QFile::encodeName(item.filePath());
    diskcalls::refuseNextUnlink(path.constData());
    EXPECT_FALSE(remove(item));
    diskcalls::refuseNextUnlink("");
    EXPECT_FALSE(RVAPVInfo::apvInfoWithFileName(item.fileName()));
    ASSERT_TRUE(base::fileExists(item.filePath()));
}

TEST(MediaRecord, IsStoredWholeWhateverItsTextsHold) {
    const QString name = "it's 照片%1'); DROP TABLE APVInfo;--.jpg";
    const QDateTime created({2013, 5, 6}, {7, 8, 9});
    RVAPVInfo record;
    record.setType(Type::Video);
    record.setFileName(name);
    record.setDeminsions({640, 480});
    record.setDuration(2.5);
    record.setCoordinate2D({-33.5, 70.25});
    record.setCreatedTime(created);
    record.setAttachedEffectIDs("12,1030");
    record.setThumbnailData(QByteArray("a\0b", 3));
    ASSERT_TRUE(record.saveToDB());
    RVDBMgr::instance().close();
    EXPECT_EQ(RVDBMgr::instance().sqlite3Mgr(), nullptr);

    const auto read = RVAPVInfo::apvInfoWithFileName(name);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->itemID(), record.itemID());
    EXPECT_EQ(read->deminsions(), QSizeF(640, 480));
    EXPECT_EQ(read->duration(), 2.5);
    EXPECT_EQ(read->coordinate2D(), (RVCoordinate2D{-33.5, 70.25}));
    EXPECT_EQ(read->createdTime(), created);
    EXPECT_EQ(read->attachedEffectIDs(), "12,1030");
    EXPECT_EQ(read->thumbnailData(), QByteArray("a\0b", 3));
    EXPECT_FALSE(RVAPVInfo::apvInfoWithFileName("' OR ''='"));

    const QString script = "import sqlite3, sys; print(*sqlite3.connect(sys.argv[1]).execute("
                           "'SELECT width, APVInfoSearch.type FROM APVInfo JOIN APVInfoSearch USING (itemID)'))";
    EXPECT_EQ(run(kPython, {"-c", script, RVDBMgr::databasePath()}).output.toStdString(), "(640.0, 2)\n");
}

TEST(MediaRecord, ListsOldestFirstAndIsNotRevivedAfterDeletion) {
    const auto photo = addPhoto("IMG_1.jpg");
    const auto video = addRecord("MOV_1.mov", Type::Video);
    const auto last = addRecord("IMG_2.jpg");
    photo->setTag("changed");
    ASSERT_TRUE(photo->saveToDB());
    EXPECT_THAT(RVAPVInfo::allItemsIDWithType(Type::Photo), ElementsAre(photo->itemID(), last->itemID()));
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 3);

    photo->dumpThumb();
    RVAPVInfo::deleteRecordWithItemID(last->itemID());
    EXPECT_FALSE(base::fileExists(RVAPVInfo::latestItemThumbPath()));
    EXPECT_EQ(RVAPVInfo::lastItem()->itemID(), video->itemID());
    EXPECT_GT(addRecord("IMG_3.jpg")->itemID(), last->itemID());
    EXPECT_FALSE(last->saveToDB());

    RVAPVInfo::deleteRecordWithFileName("IMG_1.jpg");
    EXPECT_THAT(listedNames(), ElementsAre("MOV_1.mov", "IMG_3.jpg"));
    EXPECT_TRUE(base::fileExists(photo->filePath()));
}

// The gallery's and the viewer's delete: a power cut at any moment leaves the record with its file, the file alone,
// which the next start removes, or nothing.
TEST(MediaRecord, ADeletedItemLosesItsRecordForGoodBeforeItsFile) {
    const auto photo = addPhoto("IMG_1.jpg");
    const DiskOrder order;
    ASSERT_TRUE(RVAPVInfo::deleteItems({photo->itemID()}));
    EXPECT_TRUE(removedRecordBeforeFile(order, photo->filePath()));
    EXPECT_FALSE(base::fileExists(photo->filePath()));
}

// What the next start itself makes of it, without a rebuild: no file stays that no record lists.
TEST(KilledWhileDeleting, TheNextStartLeavesNoFileWithoutItsRecord) {
    int kept = 0;
    const int steps = killAtEachStep(
        [] {
            addPhoto("IMG_1.jpg");
            addPhoto("IMG_2.jpg");
        },
        [] { ASSERT_TRUE(RVAPVInfo::deleteItems(RVAPVInfo::allItemsIDWithType())); },
        [&](int step) {
            const auto records = expectSettledLibrary();
            EXPECT_TRUE(records.empty() || records.size() == 2U) << step;
            kept += int(!records.empty());
        });
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, steps);
}

// A file that a deletion could not remove stays noted whatever deletions follow: the next one tries it again, and the
// next start removes it where that one could not either. Each run works in a child, which starts threads that a
// start, a copy of the process, would lack.
TEST(MediaRecord, AFileThatADeletionLeftGoesWithTheNextDeletionOrStart) {
    for (const auto& [firstKind, first] : kDeletions) {
        for (const auto& [secondKind, second] : kDeletions) {
            for (const bool refusedAgain : {false, true}) {
                SCOPED_TRACE(testing::Message() << "a deletion " << firstKind << ", then one " << secondKind
                                                << (refusedAgain ? " that cannot remove it either" : ""));
                emptyHome();
                runInChild([&first, &second, refusedAgain] {
                    const auto left = addPhoto("IMG_1.jpg");
                    const auto next = addPhoto("IMG_2.jpg");
                    addPhoto("IMG_3.jpg");
                    deleteLeavingFile(*left, first);

                    const QByteArray path = QFile::encodeName(left->filePath());
                    diskcalls::refuseNextUnlink(refusedAgain ? path.constData() : "");
                    EXPECT_TRUE(second(*next));
                    diskcalls::refuseNextUnlink("");
                    EXPECT_EQ(base::fileExists(left->filePath()), refusedAgain);
                    EXPECT_FALSE(base::fileExists(next->filePath()));
                });
                startAgain();
                const auto records = expectSettledLibrary();
                ASSERT_EQ(records.size(), 1U);
                EXPECT_EQ(records.front()->fileName(), "IMG_3.jpg");
                EXPECT_FALSE(base::fileExists(base::libraryPath("DeletingItems.txt")));
            }
        }
    }
}

// A deletion whose commit fails leaves its items whole and forgets nothing that an earlier one left.
TEST(MediaRecord, ADeletionThatTheDatabaseRefusesForgetsNoEarlierOne) {
    for (const auto& [kind, remove] : kDeletions) {
        SCOPED_TRACE(kind);
        emptyHome();
        runInChild([&remove] {
            deleteLeavingFile(*addPhoto("IMG_1.jpg"), remove);
            const auto kept = addPhoto("IMG_2.jpg");
            diskcalls::failNextSync("sqlite3-journal");
            EXPECT_FALSE(remove(*kept));
            diskcalls::failNextSync("");
        });
        startAgain();
        const auto records = expectSettledLibrary();
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records.front()->fileName(), "IMG_2.jpg");
    }
}

/// Fails the sync of the database's folder that follows the next unlink of its journal: the commit that ends so is
/// refused, though the database holds its change, which a power cut may still undo by bringing the journal back.
void failSyncAfterNextCommit() {
    static const QByteArray journal = QFile::encodeName(RVDBMgr::databasePath() + "-journal");
    static const QByteArray folder = QFile::encodeName(QDir(base::libraryPath()).canonicalPath());
    static std::atomic<bool> armed;
    static std::once_flag listening;
    std::call_once(listening, [] {
        diskcalls::listen([](const diskcalls::Call& call) {
            if (call.kind == diskcalls::Kind::Unlink && call.path != nullptr && journal == call.path &&
                armed.exchange(false))
                diskcalls::failNextSync(folder.constData());
        });
    });
    armed = true;
}

/// Whether the database's folder was synced before the file lost its name, which makes a change that a commit left in
/// the database last.
testing::AssertionResult syncedDatabaseBeforeRemoving(const DiskOrder& order, const QString& file) {
    const QStringList events = order.events();
    const auto gone = std::ranges::find(events, "unlink " + canonicalPath(file));
    if (gone == events.end() ||
        std::find(events.begin(), gone, "sync " + QDir(base::libraryPath()).canonicalPath()) == gone)
        return testing::AssertionFailure() << "we saw:\n  " << events.join("\n  ").toStdString();
    return testing::AssertionSuccess();
}

// A commit that fails once the journal has lost its name has changed the database all the same, but a power cut may
// still take that change back: the items' files stay until their records' removal lasts, which the next deletion,
// even one that changes nothing, or the next start sees to before it removes them.
TEST(MediaRecord, AFileStaysUntilTheRemovalOfItsRecordLasts) {
    for (const auto& [kind, remove] : kDeletions) {
        for (const bool deletesAgain : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind << (deletesAgain ? ", then again" : ", then a start"));
            emptyHome();
            runInChild([&remove, deletesAgain] {
                const auto photo = addPhoto("IMG_1.jpg");
                failSyncAfterNextCommit();
                EXPECT_FALSE(remove(*photo));
                ASSERT_FALSE(RVAPVInfo::apvInfoWithFileName("IMG_1.jpg"));
                EXPECT_TRUE(base::fileExists(photo->filePath()));
                if (deletesAgain) {
                    const DiskOrder order;
                    EXPECT_TRUE(remove(*photo));
                    EXPECT_TRUE(syncedDatabaseBeforeRemoving(order, photo->filePath()));
                }
            });
            RVDBMgr::instance().close();
            runInChild([deletesAgain] {
                const DiskOrder order;
                RVAPVInfo::finishInterruptedDeletion();
                if (!deletesAgain) {
                    EXPECT_TRUE(syncedDatabaseBeforeRemoving(order, mediaPath("IMG_1.jpg")));
                }
            });
            EXPECT_TRUE(expectSettledLibrary().empty());
        }
    }
}

// A file that a rebuild has taken in again is an item once more, which the deletions noted earlier leave alone.
TEST(MediaRecord, ANotedFileThatARecordListsAgainStays) {
    runInChild([] {
        deleteLeavingFile(*addPhoto("IMG_1.jpg"), kDeletions[0].second);
        RVAPVInfo again;
        again.setType(Type::Photo);
        again.setFileName("IMG_1.jpg");
        ASSERT_TRUE(again.describeFile() && again.saveToDB());
        EXPECT_TRUE(RVAPVInfo::deleteItems({addPhoto("IMG_2.jpg")->itemID()}));
    });
    startAgain();
    const auto records = expectSettledLibrary();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front()->fileName(), "IMG_1.jpg");
}

// A file that a rebuild takes in may have a line break in its name, which its deletion notes whole: neither its own
// file is forgotten nor another's, named like a part of it, taken for it.
TEST(MediaRecord, ANameWithALineBreakIsNotedWhole) {
    runInChild([] {
        const QString name = "IMG_1.jpg\nIMG_2.jpg";
        deleteLeavingFile(*addPhoto(name), kDeletions[0].second);
        writePhoto(mediaPath("IMG_2.jpg"));
        EXPECT_TRUE(RVAPVInfo::deleteItems({addPhoto("IMG_3.jpg")->itemID()}));
        EXPECT_FALSE(base::fileExists(mediaPath(name)));
        EXPECT_TRUE(base::fileExists(mediaPath("IMG_2.jpg")));
    });
}

// A note that cannot be read, here as a folder has its name, stops no deletion: it is kept aside, and once it can be
// read again the files that it names go like any other noted ones.
TEST(MediaRecord, ANoteThatCannotBeReadIsKeptAsideAndStopsNoDeletion) {
    const QString note = base::libraryPath("DeletingItems.txt");
    const QString readable = base::libraryPath("readable");
    runInChild([&] {
        deleteLeavingFile(*addPhoto("IMG_1.jpg"), kDeletions[0].second);
        addPhoto("IMG_3.jpg");
        ASSERT_TRUE(QFile::rename(note, readable) && QDir().mkdir(note));
        EXPECT_TRUE(RVAPVInfo::deleteItems({addPhoto("IMG_2.jpg")->itemID()}));
        EXPECT_FALSE(base::fileExists(mediaPath("IMG_2.jpg")));
        EXPECT_TRUE(base::fileExists(mediaPath("IMG_1.jpg")));
        EXPECT_TRUE(RVAPVInfo::deleteFileNamed("IMG_4.jpg"));
    });
    // The note can be read again where it was kept.
    const QFileInfoList kept =
        QDir(base::libraryPath()).entryInfoList({"DeletingItems*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_NE(kept.front().filePath(), note);
    ASSERT_TRUE(base::removePath(kept.front().filePath()) && QFile::rename(readable, kept.front().filePath()));
    startAgain();
    const auto records = expectSettledLibrary();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front()->fileName(), "IMG_3.jpg");
    EXPECT_THAT(QDir(base::libraryPath()).entryList({"DeletingItems*"}), testing::IsEmpty());
}

// An older build noted one name a line.
TEST(MediaRecord, TheNoteOfAnOlderBuildCounts) {
    writePhoto(mediaPath("IMG_1.jpg"));
    writePhoto(mediaPath("IMG_2.jpg"));
    addPhoto("IMG_3.jpg");
    ASSERT_TRUE(base::writeFile(base::libraryPath("DeletingItems.txt"), "IMG_1.jpg\nIMG_2.jpg\nIMG_3.jpg\n"));
    startAgain();
    const auto records = expectSettledLibrary();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front()->fileName(), "IMG_3.jpg");
}

// A kill at any step of the next deletion loses nothing of what the earlier one left noted.
TEST(KilledWhileDeleting, TheNextStartRemovesWhatAnEarlierDeletionLeft) {
    for (const auto& [kind, remove] : kDeletions) {
        SCOPED_TRACE(kind);
        int kept = 0;
        const int steps = killAtEachStep(
            [&remove] {
                deleteLeavingFile(*addPhoto("IMG_1.jpg"), remove);
                addPhoto("IMG_2.jpg");
                addPhoto("IMG_3.jpg");
            },
            [&remove] { EXPECT_TRUE(remove(*RVAPVInfo::apvInfoWithFileName("IMG_2.jpg"))); },
            [&](int step) {
                QStringList names;
                for (const auto& record : expectSettledLibrary())
                    names.append(record->fileName());
                EXPECT_TRUE(names == QStringList{"IMG_3.jpg"} || names == QStringList({"IMG_2.jpg", "IMG_3.jpg"}))
                    << step << ": " << names.join(' ').toStdString();
                kept += int(names.size() == 2);
            });
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, steps);
    }
}

TEST(MediaRecord, AStaleCopyDoesNotUndoAnotherSave) {
    const auto stale = addRecord("IMG_1.jpg");
    writePhoto(stale->filePath());
    ASSERT_FALSE(RVAPVInfo::apvInfoWithItemID(stale->itemID())->thumbnailData().isEmpty());
    stale->setSavedToCameraRoll(true);
    ASSERT_TRUE(stale->saveToDB());

    const auto read = RVAPVInfo::apvInfoWithFileName("IMG_1.jpg");
    EXPECT_TRUE(read->savedToCameraRoll());
    EXPECT_EQ(image::pixelSizeOfData(read->thumbnailData()), QSize(148, 148));
}

TEST(MediaRecord, AFailedSaveChangesNeitherTable) {
    ASSERT_TRUE(RVDBMgr::instance().lockDB()->run(
        "CREATE TRIGGER refuse BEFORE INSERT ON APVInfoSearch BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    RVAPVInfo record;
    EXPECT_FALSE(record.saveToDB());
    EXPECT_EQ(record.itemID(), kNotFound);
    EXPECT_EQ(RVDBMgr::instance().lockDB()->value("SELECT count(*) FROM APVInfo").toInt(), 0);
}

TEST(MediaRecord, NextNumberIsAboveAllRecordsAndNamesNoFile) {
    EXPECT_EQ(RVAPVInfo::nextValidItemIDWith(Type::Photo), 1);
    for (const char* name : {"IMG_9.png", "IMG_4.jpg", "holiday_77.jpg", "IMG_20130506070809.jpg"})
        addRecord(name);
    addRecord("MOV_30.mov", Type::Video);
    EXPECT_EQ(RVAPVInfo::nextValidItemIDWith(Type::Photo), 10);
    writePhoto(mediaPath("IMG_10.png"));
    writePhoto(mediaPath("IMG_11.JPG"));
    EXPECT_EQ(RVAPVInfo::nextValidItemIDWith(Type::Photo), 12);
    EXPECT_EQ(RVAPVInfo::nextValidItemIDWith(Type::Video), 31);
}

TEST(MediaRecord, PreviewsLastUntilThePictureIsReplaced) {
    const auto record = addPhoto("IMG_1.jpg");
    const auto storedPreview = [&] { return RVAPVInfo::lastItem()->optimizedThumbnailData(); };
    record->updateOpThumb(plainPicture({640, 4096}));
    ASSERT_TRUE(record->saveToDB());
    EXPECT_EQ(image::pixelSizeOfData(storedPreview()), QSize(320, 2048));

    record->setSavedToCameraRoll(true);
    ASSERT_TRUE(record->saveToDB());
    EXPECT_FALSE(storedPreview().isEmpty());

    for (const QSize ordinary : {QSize(640, 1920), QSize(700, 2099)}) {
        record->updateOpThumb(plainPicture(ordinary));
        ASSERT_TRUE(record->saveToDB());
        EXPECT_TRUE(storedPreview().isEmpty());
    }
}

TEST(MediaDatabase, IsRebuiltFromTheFolderOldestFirst) {
    const auto takenIn = [](const char* year) {
        return image::Metadata{
            .exif = {{image::tag::kDateTimeOriginal, QString(year) + ":01:02 03:04:05"}, {image::tag::kMakerNote, "7"}},
            .gps = {{image::tag::kLatitude, 12.5}, {image::tag::kLongitude, 3.0}}};
    };
    writePhoto(mediaPath("IMG_10.jpg"), {300, 200}, Qt::blue, takenIn("2012"));
    writePhoto(mediaPath("IMG_9.jpg"), {64, 48}, Qt::red, takenIn("2012"));
    writePhoto(mediaPath("trip/beach.JPG"), {64, 48}, Qt::red, takenIn("2011"));
    base::writeFile(mediaPath("IMG_2.jpg"), "damaged");
    base::writeFile(mediaPath("notes.txt"), "no media");
    makeMovie(mediaPath("MOV_10.mov"), {.seconds = 1, .rotation = 90});

    EXPECT_TRUE(RVDBMgr::instance().takeNeedsRebuild());
    EXPECT_FALSE(RVDBMgr::instance().takeNeedsRebuild());
    RVGalleryController::rebuildFromMediaFolder();
    RVGalleryController::reimportDCIMItem(mediaPath("IMG_9.jpg"));
    EXPECT_THAT(listedNames(), ElementsAre("trip/beach.JPG", "IMG_9.jpg", "IMG_10.jpg", "IMG_2.jpg", "MOV_10.mov"));

    const auto photo = RVAPVInfo::apvInfoWithFileName("IMG_10.jpg");
    EXPECT_EQ(photo->deminsions(), QSizeF(300, 200));
    EXPECT_EQ(photo->coordinate2D(), (RVCoordinate2D{12.5, 3}));
    EXPECT_EQ(photo->attachedEffectIDs(), "7");
    EXPECT_TRUE(looksLike(image::Image::fromData(photo->thumbnailData()).bitmap().pixelColor(2, 2), Qt::blue));
    const auto movie = RVAPVInfo::apvInfoWithFileName("MOV_10.mov");
    EXPECT_EQ(movie->deminsions(), QSizeF(120, 160));
    EXPECT_NEAR(movie->duration(), 1, 0.1);
    EXPECT_EQ(image::pixelSizeOfFile(movie->videoPreviewPath()), QSize(120, 160));
    EXPECT_EQ(image::pixelSizeOfData(RVAPVInfo::apvInfoWithFileName("IMG_2.jpg")->thumbnailData()), QSize(148, 148));
}

/// Whether the thread waits on a lock.
bool waitsOnALock(pid_t thread) {
    if (thread == 0)
        return false;
    const auto wchan = base::readFile(QString("/proc/self/task/%1/wchan").arg(thread));
    return wchan && wchan->contains("futex");
}

// A rebuild looks at a file before it takes the database's lock to store its record, and a deletion may remove a
// noted file meanwhile: no record is stored of a file that has gone.
TEST(MediaDatabase, ARebuildStoresNoRecordOfAFileThatADeletionRemovedMeanwhile) {
    runInChild([] {
        deleteLeavingFile(*addPhoto("IMG_1.jpg"), kDeletions[0].second);
        std::atomic<pid_t> importer = 0;
        std::thread rebuild;
        {
            const auto database = RVDBMgr::instance().lockDB();
            rebuild = std::thread([&importer] {
                importer = gettid();
                library::importFile(mediaPath("IMG_1.jpg"));
            });
            EXPECT_TRUE(waitUntil([&importer] { return waitsOnALock(importer); }));
            RVAPVInfo::finishInterruptedDeletion();
            EXPECT_FALSE(base::fileExists(mediaPath("IMG_1.jpg")));
        }
        rebuild.join();
    });
    EXPECT_TRUE(expectSettledLibrary().empty());
}

// A commit ends with the journal's unlink. A power cut that loses it brings the journal back, and the next open rolls
// back the change that was reported as committed.
TEST(MediaDatabase, EachCommitLastsBeforeItIsReported) {
    emptyHome();
    std::shared_ptr<RVAPVInfo> photo;
    const std::pair<const char*, std::function<bool()>> changes[] = {
        {"the tables of a new database", [] { return RVDBMgr::instance().open(); }},
        {"an insert", [&] { return (photo = addRecord("IMG_1.jpg"))->itemID() != kNotFound; }},
        {"an update",
         [&] {
             photo->setTag("changed");
             return photo->saveToDB();
         }},
        {"a delete",
         [&] {
             RVAPVInfo::deleteRecordWithItemID(photo->itemID());
             return !RVAPVInfo::apvInfoWithItemID(photo->itemID());
         }},
    };
    for (const auto& [change, make] : changes) {
        const DiskOrder order;
        ASSERT_TRUE(make()) << change;
        EXPECT_TRUE(order.removedLasting(RVDBMgr::databasePath() + "-journal")) << change;
    }
}

TEST(MediaDatabase, ACorruptFileIsKeptAsideAndNoMediaIsLost) {
    EXPECT_FALSE(RVDBMgr::instance().takeNeedsRebuild());
    addPhoto("IMG_1.jpg");
    RVDBMgr::instance().close();
    const QString path = RVDBMgr::databasePath();
    const QByteArray sound = base::readFile(path).value();

    constexpr int kFormatNumberOffset = 47;
    const std::pair<QByteArray, QString> cases[] = {
        {"this is not a database, though it is long enough to be taken for one", ".corrupt"},
        {sound.left(sound.size() / 2), ".corrupt2"},
        {QByteArray(sound).replace(4096, 4096, QByteArray(4096, 'x')), ".corrupt3"},
        {QByteArray(sound).replace("latitude", "latitudf"), ".corrupt4"},
        {QByteArray(sound).replace(kFormatNumberOffset, 1, "x"), ".corrupt5"},
        {QByteArray(sound).replace(sound.lastIndexOf("IMG_1.jpg"), 1, "X"), ".corrupt6"}};  // in the index of names
    for (const auto& [damaged, suffix] : cases) {
        base::writeFile(path, damaged);
        EXPECT_TRUE(RVDBMgr::instance().takeNeedsRebuild()) << suffix.toStdString();
        EXPECT_EQ(base::readFile(path + suffix), damaged);
        RVGalleryController::rebuildFromMediaFolder();
        EXPECT_THAT(listedNames(), ElementsAre("IMG_1.jpg"));
        RVDBMgr::instance().close();
    }
    EXPECT_FALSE(RVDBMgr::instance().takeNeedsRebuild());
}

TEST(MediaDatabase, DamageMetWhileRunningIsMendedAtTheNextLaunch) {
    RVDBMgr::instance().open();
    addPhoto("IMG_1.jpg");
    QFile file(RVDBMgr::databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const QByteArray sound = file.readAll();
    file.seek(0);
    file.write(QByteArray(100, 'x'));
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);
    EXPECT_FALSE(RVDBMgr::instance().takeNeedsRebuild());

    // Stands for damage that the check at launch does not reach.
    file.seek(0);
    file.write(sound);
    RVDBMgr::instance().close();
    EXPECT_TRUE(RVDBMgr::instance().takeNeedsRebuild());
    RVDBMgr::instance().close();
    EXPECT_FALSE(RVDBMgr::instance().takeNeedsRebuild());
}

TEST(UploadItem, DescribesItsRecordAndSurvivesAnArchive) {
    const auto record = addPhoto("IMG_1.jpg");
    const auto item = RVKUploadItem::uploadItemWithSelectItem({.index = 5, .DBIndex = record->itemID()});
    EXPECT_EQ(item->index, 5);
    item->finishURL = "link";

    const RVKUploadItem restored(base::Archive::fromData(item->archive().toData()).value());
    EXPECT_EQ(restored.shareType, RVKUploadItem::ShareType::Photo);
    EXPECT_EQ(restored.DBIndex, record->itemID());
    EXPECT_EQ(restored.finishURL, "link");
    EXPECT_EQ(restored.index, 0);
    EXPECT_EQ(restored.data(), base::readFile(record->filePath()));
    EXPECT_EQ(restored.image().size(), QSizeF(64, 48));
    EXPECT_EQ(restored.thumbnailImage().size(), QSizeF(148, 148));
}

TEST(UploadItem, WithoutARecordHasOnlyWhatItIsGiven) {
    const auto item = RVKUploadItem::uploadItemWithSelectItem({.index = 2, .DBIndex = 99});
    EXPECT_EQ(item->DBIndex, 0);
    item->setImage(plainPicture({8, 8}));
    EXPECT_TRUE(item->data().isEmpty());
    item->shareType = RVKUploadItem::ShareType::Photo;
    EXPECT_EQ(image::pixelSizeOfData(item->data()), QSize(8, 8));
    item->setThumbnailImage(plainPicture({4, 4}));
    EXPECT_EQ(image::pixelSizeOfData(item->thumbnailData()), QSize(4, 4));
}

}  // namespace
