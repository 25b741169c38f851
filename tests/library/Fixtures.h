#pragma once

#include "library/ItemWrite.h"
#include "library/MediaImport.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVDBMgr.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/image/Canvas.h"
#include "platform/image/Codec.h"
#include "support/DiskOrder.h"
#include "support/Kills.h"
#include "support/Waiting.h"

#include <QDir>

namespace test {

inline image::Image plainPicture(QSize size, const QColor& color = Qt::red) {
    image::Canvas canvas(size);
    canvas.fill(color);
    return canvas.finish();
}

inline void writePhoto(const QString& path, QSize size = {64, 48}, const QColor& color = Qt::red,
                       const image::Metadata& metadata = {}) {
    ASSERT_TRUE(base::writeFile(path, image::encodeJpeg(plainPicture(size, color), 0.9, metadata)));
}

/// A stored record without a file or a thumbnail, as the camera makes them.
inline std::shared_ptr<RVAPVInfo> addRecord(const QString& fileName, RVAPVInfo::Type type = RVAPVInfo::Type::Photo) {
    auto record = std::make_shared<RVAPVInfo>();
    record->setType(type);
    record->setSource(RVAPVInfo::kCameraSource);
    record->setFileName(fileName);
    EXPECT_TRUE(record->saveToDB());
    return record;
}

inline std::shared_ptr<RVAPVInfo> addPhoto(const QString& fileName) {
    writePhoto(library::mediaPath(fileName));
    return RVAPVInfo::apvInfoWithItemID(addRecord(fileName)->itemID());
}

inline QStringList savedPhotos() {
    return QDir(device::photoLibraryFolder() + '/' + device::kSavedPhotosAlbum).entryList(QDir::Files | QDir::Hidden);
}

/// Lets go of the database, and empties the home and the album, for a test that goes through several runs.
inline void emptyHome() {
    RVDBMgr::instance().close();
    for (const QString& folder :
         {base::documentsPath(), base::libraryPath(), base::temporaryPath(), device::photoLibraryFolder()})
        base::removePath(folder);
    ASSERT_TRUE(base::prepareHome());
}

/// What a start makes of what the last run left.
inline void startAgain() {
    RVDBMgr::instance().close();
    runInChild([] {
        RVAsynPhotoObserver::instance().recoverLeftoverItems({});
        RVAsynPhotoObserver::instance().waitUntilIdle();
        settle();
    });
}

/// How a start found the library after a kill: each file of the media folder has one finished record and each record
/// its file, nothing is in processing or half written, and the album holds a copy of each item marked as copied, and
/// no other but `earlierCopies`, those of files that an item had before. Gives the records.
inline std::vector<std::shared_ptr<RVAPVInfo>> expectSettledLibrary(qsizetype earlierCopies = 0) {
    RVDBMgr::instance().close();
    auto records = RVAPVInfo::recordsWithType();
    QStringList names = RVAPVInfo::allFileNames();
    QStringList files = QDir(library::mediaPath()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    files.sort();
    EXPECT_EQ(files, names);
    EXPECT_TRUE(base::readPlist(library::processingListPath()).toList().isEmpty());
    for (const QString& aside : {library::keptAlbumCopyPath(0), library::partialFilePath(0)})
        EXPECT_TRUE(QDir(QFileInfo(aside).path()).isEmpty()) << aside.toStdString();
    const auto marked = std::ranges::count_if(records, [](const auto& record) { return record->savedToCameraRoll(); });
    EXPECT_EQ(savedPhotos().size(), marked + earlierCopies) << savedPhotos().join(' ').toStdString();
    for (const auto& record : records)
        EXPECT_FALSE(record->thumbnailData().isEmpty()) << record->fileName().toStdString();
    return records;
}

/// A path as the disk's calls name it, with the folders above it resolved, for a file that may be gone.
inline QString canonicalPath(const QString& path) {
    const QFileInfo file(path);
    return QDir(file.path()).canonicalPath() + '/' + file.fileName();
}

/// Whether an item's deletion took its record away for good before its file: the database's journal lost its name
/// and the database's folder was synced before the file lost its name, and the media file's folder was synced after.
inline testing::AssertionResult removedRecordBeforeFile(const DiskOrder& order, const QString& file) {
    const QStringList events = order.events();
    const QString journal = canonicalPath(RVDBMgr::databasePath() + "-journal");
    const QString folder = QFileInfo(journal).path();
    const auto fileGone = std::ranges::find(events, "unlink " + canonicalPath(file));
    const auto committed = std::find(events.begin(), fileGone, "unlink " + journal);
    const auto lasting = std::find_if(committed, fileGone, [&](const QString& event) {
        return event == "sync " + folder || event == "sync data " + folder;
    });
    if (fileGone == events.end() || lasting == fileGone || !order.removedLasting(file))
        return testing::AssertionFailure() << "we saw:\n  " << events.join("\n  ").toStdString();
    return testing::AssertionSuccess();
}

/// What the next start and a look at the gallery make of a deletion that `step` cut short: the item whole, its file
/// with a record of it, or nothing of it. Gives whether it is there.
inline bool expectWholeOrGone(const QString& fileName, const QByteArray& bytes, int step) {
    RVDBMgr::instance().close();
    runInChild([] { library::importUnlistedFiles(); });
    const auto records = expectSettledLibrary();
    if (records.empty())
        return false;
    EXPECT_EQ(records.size(), 1U) << step;
    EXPECT_EQ(records.front()->fileName(), fileName) << step;
    EXPECT_TRUE(base::readFile(records.front()->filePath()) == bytes) << step;
    return true;
}

/// Kills `work` after each of its steps in turn, each time on the library that `prepare` makes, and lets `check`
/// look at what the next start made of it, with the number of the step. Gives the number of steps. All but the checks
/// runs in children, which start no threads here: a copy of this process would lack them.
inline int killAtEachStep(const std::function<void()>& prepare, const std::function<void()>& work,
                          const std::function<void(int step)>& check) {
    int step = 1;
    for (;; ++step) {
        emptyHome();
        runInChild(prepare);
        if (!killedAfterStep(step, work))
            break;
        startAgain();
        check(step);
        if (testing::Test::HasFailure())
            return step;
    }
    check(step);
    return step;
}

}  // namespace test
