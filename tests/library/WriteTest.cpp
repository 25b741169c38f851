#include "Fixtures.h"
#include "library/ItemWrite.h"
#include "library/MediaImport.h"
#include "library/MediaProbe.h"
#include "support/DiskCalls.h"
#include "support/DiskOrder.h"

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

using namespace test;

QByteArray jpegOf(QSize size, const QColor& color) {
    return image::encodeJpeg(plainPicture(size, color), 0.9);
}

const QByteArray kNewFile = jpegOf({400, 300}, Qt::blue);
/// The album's copy differs from the file, as an edit's or a template collage's does.
const QByteArray kAlbumCopy = jpegOf({400, 300}, Qt::green);

void describe(RVAPVInfo& record) {
    record.setDeminsions({400, 300});
    record.setThumbnailData(library::thumbnailDataOf(plainPicture({148, 148}, Qt::blue)));
}

void importOldPhoto() {
    writePhoto(library::mediaPath("IMG_1.jpg"));
    library::importFile(library::mediaPath("IMG_1.jpg"));
}

/// The library holds the photo of importOldPhoto() alone, as it was.
void expectOldPhotoAlone() {
    const auto records = expectSettledLibrary();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front()->deminsions(), QSizeF(64, 48));
}

/// The library after a start: the one item, and whether a save that asked for a copy in the album has landed.
std::optional<RVAPVInfo> theItem() {
    const auto records = expectSettledLibrary();
    EXPECT_LE(records.size(), 1U);
    return records.empty() ? std::nullopt : std::optional(*records.front());
}

void expectCopiedOnce(const RVAPVInfo& item) {
    EXPECT_TRUE(item.savedToCameraRoll());
    ASSERT_EQ(savedPhotos().size(), 1);
    EXPECT_EQ(base::readFile(device::scanAlbums()->back().assets.at(0).path), kAlbumCopy);
}

/// Saves a new photo with its album copy, kAlbumCopy.
void saveNewItem(const QString& fileName, const QByteArray& file) {
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    auto write = library::ItemWrite::ofNewItem(record, [&] {
        record.setFileName(fileName);
        return true;
    });
    ASSERT_TRUE(write && write->writeFile(file));
    describe(record);
    write->copyToAlbum(kAlbumCopy);
    ASSERT_TRUE(write->finish());
    EXPECT_EQ(write->albumCopyError(), device::PhotoLibraryError::None);
}

TEST(Writes, ANewItemIsThereWholeWithItsAlbumsCopyOrNotAtAll) {
    // Also where the file system cannot rename without replacing, so that the file takes its name by a link, and
    // where it then keeps the partial file's name for a while.
    for (const int linked : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "linked " << linked);
        const auto save = [linked] {
            diskcalls::refuseNoReplaceRenames(linked > 0);
            diskcalls::refuseNextUnlink(linked > 1 ? "PartialFiles" : "");
            saveNewItem("IMG_1.jpg", kNewFile);
        };
        int landed = 0;
        const int steps = killAtEachStep([] {}, save,
                                         [&](int step) {
                                             const auto item = theItem();
                                             if (!item)
                                                 return;
                                             ++landed;
                                             EXPECT_EQ(base::readFile(item->filePath()), kNewFile) << step;
                                             EXPECT_EQ(item->deminsions(), QSizeF(400, 300)) << step;
                                             expectCopiedOnce(*item);
                                         });
        EXPECT_GT(landed, 2);
        EXPECT_GT(steps - landed, 2);
    }
}

TEST(Writes, TwoItemsWhoseAlbumCopiesAreAlikeGetACopyEach) {
    // Two saves of one edit: their files differ in the time of the save, their album copies do not.
    killAtEachStep([] { saveNewItem("IMG_1.jpg", kNewFile); },
                   [] {
                       saveNewItem("IMG_2.jpg", jpegOf({400, 300}, Qt::red));
                   },
                   [](int step) { EXPECT_GE(expectSettledLibrary().size(), 1U) << step; });
}

/// The copies of these bytes in the album.
qsizetype albumCopiesOf(const QByteArray& picture) {
    const QDir album(device::photoLibraryFolder() + '/' + device::kSavedPhotosAlbum);
    return std::ranges::count_if(savedPhotos(),
                                 [&](const QString& name) { return base::readFile(album.filePath(name)) == picture; });
}

/// The photo of importOldPhoto(), which the album holds too when `copied`.
void importOldPhotoInAlbum(bool copied) {
    importOldPhoto();
    if (!copied)
        return;
    const auto record = RVAPVInfo::recordsWithType().front();
    ASSERT_EQ(device::savePhotoData(*base::readFile(record->filePath())), device::PhotoLibraryError::None);
    record->setSavedToCameraRoll(true);
    ASSERT_TRUE(record->saveToDB());
}

/// An overwrite as the editor makes it: the edited file is not the one in the album.
std::optional<library::ItemWrite> startOverwrite(RVAPVInfo& record, bool asksCopy) {
    auto write = library::ItemWrite::ofStoredItem(record);
    if (!write.writeFile(kNewFile))
        return std::nullopt;
    describe(record);
    record.setSavedToCameraRoll(false);
    if (asksCopy)
        write.copyToAlbum(kAlbumCopy);
    return write;
}

struct Overwrite {
    bool copiedBefore;
    bool asksCopy;
};
const Overwrite kOverwrites[] = {{false, true}, {true, true}, {true, false}};

/// Replaces the file of the one item as startOverwrite() describes.
void overwrite(bool asksCopy) {
    const auto record = RVAPVInfo::recordsWithType().front();
    auto write = startOverwrite(*record, asksCopy);
    ASSERT_TRUE(write && write->finish());
}

/// The library after a start: the new file with its album's copy where one was asked, or the old one as it was. True
/// for the new one.
bool expectReplacedOrAsItWas(const Overwrite& overwrite, int step) {
    RVDBMgr::instance().close();
    const auto records = RVAPVInfo::recordsWithType();
    EXPECT_EQ(records.size(), 1U) << step;
    if (records.size() != 1)
        return false;
    const RVAPVInfo& item = *records.front();
    const bool replaced = base::readFile(item.filePath()) == kNewFile;
    expectSettledLibrary(replaced && overwrite.copiedBefore);
    EXPECT_EQ(item.deminsions(), replaced ? QSizeF(400, 300) : QSizeF(64, 48)) << step;
    EXPECT_EQ(item.savedToCameraRoll(), replaced ? overwrite.asksCopy : overwrite.copiedBefore) << step;
    EXPECT_EQ(albumCopiesOf(kAlbumCopy), replaced && overwrite.asksCopy) << step;
    return replaced;
}

/// Each kind of overwrite of the photo that `importPhoto` stores, killed at each of its steps.
void expectEachKilledOverwriteReplacedOrAsItWas(const std::function<void(bool copied)>& importPhoto) {
    for (const Overwrite& kind : kOverwrites) {
        SCOPED_TRACE(testing::Message() << "copied before " << kind.copiedBefore << ", asks a copy " << kind.asksCopy);
        int replaced = 0;
        killAtEachStep([&] { importPhoto(kind.copiedBefore); }, [&] { overwrite(kind.asksCopy); },
                       [&](int step) { replaced += expectReplacedOrAsItWas(kind, step); });
        EXPECT_GT(replaced, 2);
    }
}

TEST(Writes, AReplacedFileIsTheNewOneWithItsAlbumsCopyOrTheOldOneAsItWas) {
    expectEachKilledOverwriteReplacedOrAsItWas(importOldPhotoInAlbum);
}

// A start tells the camera's capture, which has no thumbnail until its file is complete, from an edit of its photo.
TEST(Writes, AReplacedPhotoOfTheCamerasIsSettledAsAReplacement) {
    const auto importCameraPhoto = [](bool copied) {
        importOldPhotoInAlbum(copied);
        const auto record = RVAPVInfo::recordsWithType().front();
        record->setSource(RVAPVInfo::kCameraSource);
        ASSERT_TRUE(record->saveToDB());
    };
    expectEachKilledOverwriteReplacedOrAsItWas(importCameraPhoto);
}

/// The folders that a run leaves, to be put back as they were.
const QStringList& homeFolders() {
    static const QStringList folders{base::documentsPath(), base::libraryPath(), base::temporaryPath(),
                                     device::photoLibraryFolder()};
    return folders;
}

/// Copies each folder whole, the times of its files included, in this process: a child process for each copy would
/// cost more than the run it puts back.
void copyFolders(const QStringList& from, const QStringList& to) {
    namespace fs = std::filesystem;
    for (qsizetype i = 0; i < from.size(); ++i) {
        base::removePath(to[i]);
        const fs::path source(QFile::encodeName(QDir::cleanPath(from[i])).toStdString());
        const fs::path target(QFile::encodeName(QDir::cleanPath(to[i])).toStdString());
        if (!fs::exists(source))
            continue;
        std::error_code error;
        fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        ASSERT_FALSE(error) << error.message();
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!entry.is_symlink())
                fs::last_write_time(target / fs::relative(entry.path(), source), entry.last_write_time());
        }
    }
}

TEST(Writes, AStartKilledWhileItSettlesAReplacementLeavesTheNextToSettleIt) {
    const auto settleLeftovers = [] {
        RVAsynPhotoObserver::instance().recoverLeftoverItems({});
        RVAsynPhotoObserver::instance().waitUntilIdle();
        settle();
    };
    const QTemporaryDir aside;
    QStringList kept;
    for (qsizetype i = 0; i < homeFolders().size(); ++i)
        kept << aside.filePath(QString::number(i));
    for (const Overwrite& kind : kOverwrites) {
        SCOPED_TRACE(testing::Message() << "copied before " << kind.copiedBefore << ", asks a copy " << kind.asksCopy);
        for (int step = 1;; ++step) {
            emptyHome();
            runInChild([&] { importOldPhotoInAlbum(kind.copiedBefore); });
            if (!killedAfterStep(step, [&] { overwrite(kind.asksCopy); }))
                break;
            // What the kill of the write left, for each kill of the start after it.
            RVDBMgr::instance().close();
            copyFolders(homeFolders(), kept);
            for (int startStep = 1;; ++startStep) {
                RVDBMgr::instance().close();
                copyFolders(kept, homeFolders());
                const bool killed = killedAfterStep(startStep, settleLeftovers);
                startAgain();
                SCOPED_TRACE(testing::Message() << "the start killed after step " << startStep);
                expectReplacedOrAsItWas(kind, step);
                if (!killed || testing::Test::HasFailure())
                    break;
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(Writes, AnItemCopiedToTheAlbumAgainIsCopiedOnce) {
    const auto copy = [] {
        const auto record = RVAPVInfo::recordsWithType().front();
        auto write = library::ItemWrite::ofStoredItem(*record);
        write.copyToAlbum(kAlbumCopy);
        ASSERT_TRUE(write.finish());
    };
    killAtEachStep(importOldPhoto, copy, [](int step) {
        const auto item = theItem();
        ASSERT_TRUE(item) << step;
        EXPECT_EQ(item->deminsions(), QSizeF(64, 48)) << step;
        if (item->savedToCameraRoll())
            expectCopiedOnce(*item);
    });
}

TEST(Writes, AFailureLeavesTheLibraryAsItWas) {
    importOldPhoto();
    const auto old = RVAPVInfo::recordsWithType().front();
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    {
        auto write = library::ItemWrite::ofNewItem(record, [&] {
            record.setFileName("IMG_2.jpg");
            return true;
        });
        ASSERT_TRUE(write && write->writeFile(kNewFile));
        // Given up before it is finished.
    }
    // The name is somebody else's.
    base::writeFile(base::temporaryPath("upload"), kNewFile);
    {
        auto write = library::ItemWrite::ofNewItem(record = {}, [&] {
            record.setFileName("IMG_3.jpg");
            return true;
        });
        ASSERT_TRUE(write);
        write->moveFileIn(base::temporaryPath("upload"));
        writePhoto(library::mediaPath("IMG_3.jpg"));
        describe(record);
        EXPECT_FALSE(write->finish());
    }
    base::removePath(library::mediaPath("IMG_3.jpg"));
    {
        auto write = library::ItemWrite::ofStoredItem(*old);
        ASSERT_TRUE(write.writeFile(kNewFile));
        describe(*old);
    }
    EXPECT_FALSE(RVAsynPhotoObserver::instance().isAnyItemStillInProcessing());
    expectOldPhotoAlone();
}

TEST(Writes, AReplacementThatFailsLeavesTheOldFileAndItsRecordAsTheyWere) {
    for (const auto [copiedBefore, asksCopy] : kOverwrites) {
        SCOPED_TRACE(testing::Message() << "copied before " << copiedBefore << ", asks a copy " << asksCopy);
        emptyHome();
        // The writes run in children, since a copy of this process would lack the threads that they start.
        runInChild([copiedBefore = copiedBefore] {
            importOldPhotoInAlbum(copiedBefore);
            // A stored thumbnail that describing the file again would not give.
            const auto record = RVAPVInfo::recordsWithType().front();
            record->setThumbnailData(library::thumbnailDataOf(plainPicture({148, 148}, Qt::yellow)));
            ASSERT_TRUE(record->saveToDB());
        });
        const int itemID = RVAPVInfo::recordsWithType().front()->itemID();
        const auto stored = [&] {
            const auto now = RVAPVInfo::apvInfoWithItemID(itemID);
            return std::tuple(base::readFile(now->filePath()), now->deminsions(), now->thumbnailData(),
                              now->savedToCameraRoll(), now->modifiedTime());
        };
        const auto before = stored();
        RVDBMgr::instance().close();
        runInChild([&, copiedBefore = copiedBefore, asksCopy = asksCopy] {
            const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
            auto write = startOverwrite(*record, asksCopy);
            ASSERT_TRUE(write);
            // A partial file that cannot take the item's name.
            const QString partial = library::partialFilePath(itemID);
            ASSERT_TRUE(base::removePath(partial) && base::makeFolder(partial + "/in the way"));
            EXPECT_FALSE(write->finish());
            // What the write reports is what the item has, so an editor that reads the photo again gets the
            // unedited one.
            EXPECT_TRUE(stored() == before);
            EXPECT_EQ(record->savedToCameraRoll(), copiedBefore);
        });
        EXPECT_TRUE(stored() == before);
        expectOldPhotoAlone();
        startAgain();
        EXPECT_TRUE(stored() == before);
    }
}

// A partial file or an upload on another disk than the media folder cannot take its name in one step; a copy would
// put it there unsynced and bit by bit, so the write fails as a whole.
TEST(Writes, AFileThatCannotTakeItsNameInOneStepIsNeverCopiedThere) {
    for (const bool movedIn : {false, true}) {
        SCOPED_TRACE(movedIn ? "an upload moved in" : "a written file");
        emptyHome();
        runInChild([movedIn] {
            const QString upload = base::temporaryPath("upload");
            ASSERT_TRUE(base::writeFile(upload, kNewFile));
            RVAPVInfo record;
            record.setType(RVAPVInfo::Type::Photo);
            auto write = library::ItemWrite::ofNewItem(record, [&] {
                record.setFileName("IMG_1.jpg");
                return true;
            });
            ASSERT_TRUE(write);
            if (movedIn)
                write->moveFileIn(upload);
            else
                ASSERT_TRUE(write->writeFile(kNewFile));
            describe(record);
            const QByteArray otherDisk =
                QFile::encodeName(movedIn ? base::temporaryPath() : QFileInfo(library::partialFilePath(0)).path());
            diskcalls::refuseNamesAcrossDisks(otherDisk.constData());
            EXPECT_FALSE(write->finish());
            diskcalls::refuseNamesAcrossDisks("");
            EXPECT_FALSE(QFileInfo::exists(library::mediaPath("IMG_1.jpg")));
        });
        EXPECT_TRUE(expectSettledLibrary().empty());
    }
}

/// An item of the library whose name an upload gave it.
void importUserFile(const QString& name) {
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    record.setFileName(name);
    writePhoto(record.filePath());
    ASSERT_TRUE(record.describeFile() && record.saveToDB());
}

/// Starts a new item's write of "view.jpg".
std::optional<library::ItemWrite> startWriteOfView(RVAPVInfo& record) {
    record.setType(RVAPVInfo::Type::Photo);
    auto write = library::ItemWrite::ofNewItem(record, [&] {
        record.setFileName("view.jpg");
        return true;
    });
    if (!write || !write->writeFile(kNewFile))
        return std::nullopt;
    describe(record);
    return write;
}

// Nothing of a write of "view.jpg" is ever taken for a file of the library, whatever name that file has.
TEST(Writes, AFileNamedLikeAPartialOneIsTheUsersWhenAWriteFails) {
    const QString users = library::mediaPath("view.jpg.part");
    importUserFile("view.jpg.part");
    const auto file = base::readFile(users);
    {
        RVAPVInfo record;
        EXPECT_TRUE(startWriteOfView(record));
    }
    EXPECT_EQ(base::readFile(users), file);
    {
        RVAPVInfo record;
        auto refused = startWriteOfView(record);
        // Another file takes the name meanwhile.
        writePhoto(library::mediaPath("view.jpg"));
        EXPECT_FALSE(refused && refused->finish());
        base::removePath(library::mediaPath("view.jpg"));
    }
    EXPECT_EQ(base::readFile(users), file);
    expectSettledLibrary();
}

TEST(Writes, AFileNamedLikeAPartialOneIsTheUsersWhenAWriteIsKilled) {
    const QString users = library::mediaPath("view.jpg.part");
    killAtEachStep([] { importUserFile("view.jpg.part"); },
                   [] {
                       RVAPVInfo record;
                       auto write = startWriteOfView(record);
                       ASSERT_TRUE(write && write->finish());
                   },
                   [&](int step) {
                       const auto record = RVAPVInfo::apvInfoWithFileName("view.jpg.part");
                       ASSERT_TRUE(record) << step;
                       EXPECT_EQ(record->deminsions(), QSizeF(64, 48)) << step;
                       expectSettledLibrary();
                   });
}

// An older build wrote an item's next file beside it, with ".part" added to its name. A start cannot tell such a file
// from a user's, so it keeps it, and settles the write by what the library's own folders hold.
TEST(Writes, AStartKeepsAFileThatAnOlderBuildMayHaveLeftBesideItsItem) {
    const QString beside = library::mediaPath("IMG_1.jpg.part");
    struct Case {
        const char* what;
        bool isItem;
        bool hasOwnPartialFile;
    };
    const Case cases[] = {
        {"no item's", false, false}, {"an item's", true, false}, {"beside a partial file", false, true}};
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.what);
        emptyHome();
        runInChild([&] {
            importOldPhoto();
            const auto record = RVAPVInfo::recordsWithType().front();
            if (kind.isItem) {
                importUserFile("IMG_1.jpg.part");
            } else {
                ASSERT_TRUE(base::writeFile(beside, kNewFile));
            }
            if (kind.hasOwnPartialFile) {
                ASSERT_TRUE(base::writeFile(library::partialFilePath(record->itemID()), kNewFile));
            }
            ASSERT_TRUE(base::writeFile(library::keptAlbumCopyPath(record->itemID()), kAlbumCopy));
            describe(*record);
            ASSERT_TRUE(record->saveToDB());
            RVAsynPhotoObserver::instance().addProcessingItem(record->itemID());
        });
        const auto besideFile = base::readFile(beside);
        startAgain();
        EXPECT_TRUE(base::readFile(beside) == besideFile);
        if (!kind.isItem)
            base::removePath(beside);
        EXPECT_EQ(expectSettledLibrary().size(), kind.isItem ? 2U : 1U);
        // Without a partial file of its own the write has landed: the record stays as it was stored, and the album
        // gets the copy that was asked. With one, the old file is described again.
        const auto item = RVAPVInfo::apvInfoWithFileName("IMG_1.jpg");
        EXPECT_EQ(item->deminsions(), kind.hasOwnPartialFile ? QSizeF(64, 48) : QSizeF(400, 300));
        EXPECT_EQ(item->savedToCameraRoll(), !kind.hasOwnPartialFile);
        EXPECT_EQ(albumCopiesOf(kAlbumCopy), kind.hasOwnPartialFile ? 0 : 1);
    }
}

// A file named like the item's with ".part" added, which no record has: a file copied into the media folder by hand,
// or one whose record a delete took away. A start never takes it for a partial file, whatever step a kill cut.
TEST(Writes, AFileNamedLikeAPartialOneWithoutARecordOutlivesAKilledWrite) {
    const QString users = library::mediaPath("IMG_1.jpg.part");
    const QByteArray usersBytes = "a file of the user's";
    const auto keepUsersFile = [&] { ASSERT_TRUE(base::writeFile(users, usersBytes)); };
    const auto expectUsersFile = [&](int step) {
        EXPECT_TRUE(base::readFile(users) == usersBytes) << step;
        // The file of no item, which the library's checks below would count.
        base::removePath(users);
    };
    {
        SCOPED_TRACE("a new item");
        killAtEachStep(
            keepUsersFile, [] { saveNewItem("IMG_1.jpg", kNewFile); },
            [&](int step) {
                expectUsersFile(step);
                if (const auto item = theItem())
                    expectCopiedOnce(*item);
            });
    }
    for (const Overwrite& kind : kOverwrites) {
        if (testing::Test::HasFailure())
            return;
        SCOPED_TRACE(testing::Message() << "copied before " << kind.copiedBefore << ", asks a copy " << kind.asksCopy);
        int replaced = 0;
        const int steps = killAtEachStep(
            [&] {
                importOldPhotoInAlbum(kind.copiedBefore);
                keepUsersFile();
            },
            [&] { overwrite(kind.asksCopy); },
            [&](int step) {
                expectUsersFile(step);
                replaced += expectReplacedOrAsItWas(kind, step);
            });
        EXPECT_GT(replaced, 2);
        EXPECT_GT(steps - replaced, 1);
    }
}

TEST(Writes, EachFileHasItsDataOnTheDiskBeforeItTakesItsNameAndItsFolderAfter) {
    // On a fresh home, where the first save makes the folders that it writes in, Documents included.
    RVDBMgr::instance().close();
    ASSERT_TRUE(base::removePath(base::documentsPath()) && base::removePath(base::libraryPath()));
    const test::DiskOrder order;
    saveNewItem("IMG_1.jpg", kNewFile);
    RVAPVInfo record;
    auto write = library::ItemWrite::ofNewItem(record, [&] {
        record.setFileName("IMG_2.jpg");
        return true;
    });
    ASSERT_TRUE(write);
    // As an upload comes in, with nothing synced.
    QFile upload(base::temporaryPath("upload"));
    ASSERT_TRUE(upload.open(QIODevice::WriteOnly) && upload.write(kNewFile) == kNewFile.size());
    upload.close();
    write->moveFileIn(base::temporaryPath("upload"));
    describe(record);
    ASSERT_TRUE(write->finish());
    for (const QString& path : {library::mediaPath("IMG_1.jpg"), library::mediaPath("IMG_2.jpg"),
                                library::keptAlbumCopyPath(1), library::albumCopyNotePath(1)})
        EXPECT_TRUE(order.landedLasting(path));

    // A replacement of a copied item, where the library's own folders are not there yet, as after an import.
    for (const QString& aside : {library::partialFilePath(1), library::keptAlbumCopyPath(1)})
        ASSERT_TRUE(base::removePath(QFileInfo(aside).path()));
    const auto copied = RVAPVInfo::apvInfoWithFileName("IMG_1.jpg");
    ASSERT_TRUE(copied && copied->savedToCameraRoll());
    auto replacement = startOverwrite(*copied, true);
    ASSERT_TRUE(replacement && replacement->finish());
    for (const QString& path : {library::mediaPath("IMG_1.jpg"), library::keptAlbumCopyPath(1),
                                library::earlierCopyMarkPath(1), library::albumCopyNotePath(1)})
        EXPECT_TRUE(order.landedLasting(path));
}

// A start takes a replacement whose partial file is gone for one that landed, so that file's name must be on the disk
// before the record that describes it is: else a power cut could leave the new record over the old file.
TEST(Writes, AReplacementsPartialFileHasItsNameOnTheDiskBeforeItsRecordIsStored) {
    importOldPhoto();
    const auto record = RVAPVInfo::recordsWithType().front();
    const test::DiskOrder order;
    auto write = startOverwrite(*record, false);
    ASSERT_TRUE(write && write->finish());
    const QStringList events = order.events();
    const QString partial = QFileInfo(library::partialFilePath(record->itemID())).dir().canonicalPath() + '/' +
                            QString::number(record->itemID());
    const QString database = QFileInfo(RVDBMgr::databasePath()).canonicalFilePath();
    const auto written = events.indexOf("sync data " + partial);
    ASSERT_GE(written, 0) << events.join("\n").toStdString();
    const auto named = events.indexOf("sync " + QFileInfo(partial).path(), written);
    const auto stored = std::find_if(events.begin() + written, events.end(),
                                     [&](const QString& event) { return event.contains(database); });
    ASSERT_NE(stored, events.end());
    EXPECT_TRUE(named >= 0 && named < stored - events.begin()) << events.join("\n").toStdString();
}

// A partial file that a link left as a second name of the item's own file (see base::takeFreeName) is never written
// into: the user's photo stays as it was when the replacement fails or is given up.
TEST(Writes, AReplacementNeverWritesIntoTheItemsFileThroughALeftoverName) {
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "fails" : "given up");
        emptyHome();
        importOldPhoto();
        const auto record = RVAPVInfo::recordsWithType().front();
        const auto before = base::readFile(record->filePath());
        const QString partial = library::partialFilePath(record->itemID());
        ASSERT_TRUE(base::makeFolder(QFileInfo(partial).path()));
        ASSERT_EQ(::link(QFile::encodeName(record->filePath()).constData(), QFile::encodeName(partial).constData()), 0);
        {
            auto write = library::ItemWrite::ofStoredItem(*record);
            diskcalls::failNextSync(fails ? "PartialFiles" : "");
            EXPECT_NE(write.writeFile(kNewFile), fails);
            diskcalls::failNextSync("");
        }
        EXPECT_TRUE(base::readFile(record->filePath()) == before) << "the item's file was written into";
        expectOldPhotoAlone();
    }
}

TEST(Writes, TheAlbumHoldsAnItemsCopyOnlyWhereThePathNotedForItHoldsIt) {
    const QString kept = base::temporaryPath("kept");
    ASSERT_TRUE(base::writeFile(kept, kAlbumCopy));
    EXPECT_FALSE(library::albumHoldsCopyOf(7, kept));
    ASSERT_EQ(device::savePhotoData(kAlbumCopy, library::notingAlbumCopyOf(7)), device::PhotoLibraryError::None);
    const QString copy = QString::fromUtf8(*base::readFile(library::albumCopyNotePath(7)));
    EXPECT_EQ(base::readFile(copy), kAlbumCopy);
    EXPECT_TRUE(library::albumHoldsCopyOf(7, kept));
    // A twin, whose bytes are alike, has a copy of its own or none.
    EXPECT_FALSE(library::albumHoldsCopyOf(8, kept));
    // A save stopped after the note may leave its name to another picture, or to none.
    ASSERT_TRUE(base::writeFile(copy, kNewFile));
    EXPECT_FALSE(library::albumHoldsCopyOf(7, kept));
    base::removePath(copy);
    EXPECT_FALSE(library::albumHoldsCopyOf(7, kept));
}

TEST(Writes, ACopyThatTheAlbumRefusesLeavesTheMarkOfAnEarlierOne) {
    importOldPhoto();
    const auto record = RVAPVInfo::recordsWithType().front();
    const auto copyAgain = [&] {
        auto write = library::ItemWrite::ofStoredItem(*record);
        write.copyToAlbum(kAlbumCopy);
        EXPECT_TRUE(write.finish());
        return write.albumCopyError();
    };
    EXPECT_EQ(copyAgain(), device::PhotoLibraryError::None);
    base::removePath(device::photoLibraryFolder());
    base::writeFile(device::photoLibraryFolder(), "in the album's way");
    EXPECT_NE(copyAgain(), device::PhotoLibraryError::None);
    EXPECT_TRUE(RVAPVInfo::recordsWithType().front()->savedToCameraRoll());
    EXPECT_FALSE(RVAsynPhotoObserver::instance().isAnyItemStillInProcessing());
}

}  // namespace
