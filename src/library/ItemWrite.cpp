#include "library/ItemWrite.h"

#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVDBMgr.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace library {
namespace {

/// Straight into the file: a partial file that a run leaves is known by its place, and goes at the next start.
bool writeWhole(const QString& path, const QByteArray& contents) {
    base::makeFolder(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size() &&
        file.flush())
        return true;
    base::logWarning("Cannot write %@: %@", path, file.errorString());
    file.remove();
    return false;
}

}  // namespace

QString partialFilePath(int itemID) {
    return base::libraryPath("PartialFiles/" + QString::number(itemID));
}

QString keptAlbumCopyPath(int itemID) {
    return base::libraryPath("AlbumCopies/" + QString::number(itemID));
}

QString earlierCopyMarkPath(int itemID) {
    return keptAlbumCopyPath(itemID) + QStringLiteral(".copied");
}

QString albumCopyCountPath(int itemID) {
    return keptAlbumCopyPath(itemID) + QStringLiteral(".before");
}

qsizetype savedPhotosCopiesOf(const QByteArray& picture) {
    const auto albums = device::scanAlbums();
    qsizetype copies = 0;
    for (const device::Album& album : albums ? *albums : std::vector<device::Album>()) {
        if (album.isSavedPhotos)
            copies += std::ranges::count_if(album.assets, [&](const device::Asset& asset) {
                return asset.byteSize == picture.size() && base::readFile(asset.path) == picture;
            });
    }
    return copies;
}

ItemWrite::ItemWrite(RVAPVInfo& record, bool isNew)
    : record_(&record), isNew_(isNew), wasCopied_(!isNew && record.savedToCameraRoll()) {
    RVAsynPhotoObserver::instance().addProcessingItem(record.itemID());
}

ItemWrite::ItemWrite(ItemWrite&& other) noexcept
    : record_(other.record_), isNew_(other.isNew_), wasCopied_(other.wasCopied_),
      isOpen_(std::exchange(other.isOpen_, false)), hasPartialFile_(other.hasPartialFile_),
      isRecordStored_(other.isRecordStored_), movedFrom_(std::move(other.movedFrom_)),
      albumCopy_(std::move(other.albumCopy_)), albumCopyError_(other.albumCopyError_) {}

ItemWrite::~ItemWrite() {
    if (isOpen_)
        abandon();
}

std::optional<ItemWrite> ItemWrite::ofNewItem(RVAPVInfo& record, const std::function<bool()>& claimName) {
    {
        const auto database = RVDBMgr::instance().lockDB();
        if (!database || !claimName() || !record.insertUnfinished())
            return std::nullopt;
    }
    // Listed only now: the list's first reading takes the database's lock. A run that ends in between leaves a record
    // without a thumbnail or a file, which the next start removes.
    return ItemWrite(record, true);
}

ItemWrite ItemWrite::ofStoredItem(RVAPVInfo& record) {
    return {record, false};
}

bool ItemWrite::writeFile(const QByteArray& contents) {
    hasPartialFile_ = true;
    return writeWhole(partialFilePath(record_->itemID()), contents);
}

void ItemWrite::moveFileIn(const QString& path) {
    movedFrom_ = path;
}

void ItemWrite::copyToAlbum(QByteArray picture) {
    albumCopy_ = std::move(picture);
}

bool ItemWrite::finish() {
    const bool asksCopy = albumCopy_.has_value();
    // A copy that the album has of this very file from before still counts where another cannot be made.
    const bool hadCopy = record_->savedToCameraRoll() && !isNew_ && !hasPartialFile_;
    // A new file is unmarked until the album has its copy.
    if (asksCopy && !hadCopy)
        record_->setSavedToCameraRoll(false);
    // The record describes the new file from now on, but a start after a kill that the new file did not outlive must
    // give the old one back its mark.
    const QString earlierCopy = earlierCopyMarkPath(record_->itemID());
    if (wasCopied_ && !record_->savedToCameraRoll() && !base::writeFile(earlierCopy, {})) {
        abandon();
        return false;
    }
    if (!record_->saveToDB()) {
        abandon();
        return false;
    }
    isRecordStored_ = true;
    // Where the disk has no room for them, the copy is still tried once the file has its name, which may have freed the
    // room of the file it replaced; only a kill in that moment then leaves the copy unmarked.
    const QString kept = keptAlbumCopyPath(record_->itemID());
    const QString count = albumCopyCountPath(record_->itemID());
    // With the number of copies alike that the album holds already, which an earlier item's may be: the file that an
    // edit or a collage keeps differs from what its album gets, so its copy cannot be told by the file.
    if (albumCopy_ && base::writeFile(count, QByteArray::number(savedPhotosCopiesOf(*albumCopy_))))
        base::writeFile(kept, *albumCopy_);
    if (!land()) {
        abandon();
        return false;
    }
    isOpen_ = false;
    if (albumCopy_)
        albumCopyError_ = device::savePhotoData(*albumCopy_);
    if (asksCopy) {
        record_->setSavedToCameraRoll(albumCopyError_ == device::PhotoLibraryError::None || hadCopy);
        // Left in processing otherwise, so that the next start marks it.
        if (record_->savedToCameraRoll() && !record_->saveToDB())
            return true;
    }
    RVAsynPhotoObserver::instance().finishProcessing(*record_);
    base::removePath(kept);
    base::removePath(count);
    base::removePath(earlierCopy);
    return true;
}

bool ItemWrite::land() {
    const QString target = record_->filePath();
    if (!movedFrom_.isEmpty() || hasPartialFile_)
        base::makeFolder(mediaPath());
    if (!movedFrom_.isEmpty()) {
        // Never over another file: a name that an upload brings may be taken meanwhile.
        QFile file(movedFrom_);
        if (file.rename(target))
            return true;
        base::logWarning("can not move %@ to %@ because: %@", movedFrom_, target, file.errorString());
        return false;
    }
    if (!hasPartialFile_)
        return true;
    const QString partial = partialFilePath(record_->itemID());
    // One rename either way, never a copy: a copy whose partial file then stays would have replaced the item's file
    // while the write reports that it failed.
    if (isNew_ ? QFile::rename(partial, target)
               : std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    base::logWarning("Cannot move %@ to %@", partial, target);
    return false;
}

void ItemWrite::abandon() {
    isOpen_ = false;
    const int itemID = record_->itemID();
    if (isNew_) {
        RVAPVInfo::deleteRecordWithItemID(itemID);
    } else {
        record_->setSavedToCameraRoll(wasCopied_);
        if (isRecordStored_ && record_->describeFile())
            record_->saveToDB();  // it describes the file that stays
    }
    // The partial file goes last: until then, a start after a kill takes the write for one that never landed.
    base::removePath(keptAlbumCopyPath(itemID));
    base::removePath(albumCopyCountPath(itemID));
    base::removePath(earlierCopyMarkPath(itemID));
    base::removePath(partialFilePath(itemID));
    RVAsynPhotoObserver::instance().removeProcessingItem(itemID);
}

}  // namespace library
