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

/// Straight into a file of its own: a partial file that a run leaves is known by its place, and goes at the next start.
/// Where `nameMustLast`, the file's name is on the disk too when this returns true.
bool writeWhole(const QString& path, const QByteArray& contents, bool nameMustLast) {
    const QString folder = QFileInfo(path).path();
    // A start after a power cut tells by the partial file that a replacement did not land, so its folder must last.
    if (!base::makeFolder(folder))
        return false;
    // What a run left at the path may be a second name of an item's own file, where a link gave the item its name and
    // the unlink after it failed (see base::takeFreeName): it only loses that name, and is never written into.
    if (!base::removePath(path)) {
        base::logWarning("Cannot remove %@", path);
        return false;
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(contents) == contents.size() &&
        base::syncFile(file) && (!nameMustLast || base::syncFolder(folder)))
        return true;
    base::logWarning("Cannot write %@: %@", path, file.errorString());
    file.remove();
    return false;
}

/// After a file has taken its name in the media folder: a folder whose names cannot be made to last is logged, and
/// the write goes on. Failing it then would abandon an item whose file is named, which leaves a file without its
/// record, or an old record over a replaced file, the lesser harm being a name that a power cut may still take away.
void keepNames() {
    base::syncFolder(mediaPath());
}

bool haveSameContents(const QString& first, const QString& second) {
    constexpr qint64 kBlock = 1 << 20;
    QFile one(first), other(second);
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) || one.size() != other.size())
        return false;
    while (!one.atEnd()) {
        const QByteArray block = one.read(kBlock);
        if (block.isEmpty() || block != other.read(kBlock))
            return false;
    }
    return true;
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

QString albumCopyNotePath(int itemID) {
    return keptAlbumCopyPath(itemID) + QStringLiteral(".path");
}

device::BeforeNaming notingAlbumCopyOf(int itemID) {
    return [itemID](const QString& path) { return base::writeFile(albumCopyNotePath(itemID), path.toUtf8()); };
}

bool albumHoldsCopyOf(int itemID, const QString& contents) {
    // The album never replaces a file, but a copy that was stopped after the note may have left its name to another's.
    const auto noted = base::readFile(albumCopyNotePath(itemID));
    return noted && !noted->isEmpty() && haveSameContents(QString::fromUtf8(*noted), contents);
}

ItemWrite::ItemWrite(RVAPVInfo& record, bool isNew)
    : record_(&record), isNew_(isNew), wasCopied_(!isNew && record.savedToCameraRoll()),
      stored_(isNew ? std::nullopt : std::optional(record)),
      storedPreview_(isNew ? QByteArray() : record.storedPreview()) {
    RVAsynPhotoObserver::instance().addProcessingItem(record.itemID());
}

ItemWrite::ItemWrite(ItemWrite&& other) noexcept
    : record_(other.record_), isNew_(other.isNew_), wasCopied_(other.wasCopied_), stored_(std::move(other.stored_)),
      storedPreview_(std::move(other.storedPreview_)), isOpen_(std::exchange(other.isOpen_, false)),
      hasPartialFile_(other.hasPartialFile_), isRecordStored_(other.isRecordStored_),
      movedFrom_(std::move(other.movedFrom_)), albumCopy_(std::move(other.albumCopy_)),
      albumCopyError_(other.albumCopyError_) {}

ItemWrite::~ItemWrite() {
    if (isOpen_)
        abandon();
}

std::optional<ItemWrite> ItemWrite::ofNewItem(RVAPVInfo& record, const std::function<bool()>& claimName) {
    const auto database = RVDBMgr::instance().lockDB();
    if (!database || !claimName() || !record.insertUnfinished())
        return std::nullopt;
    // Listed before the lock is let go, so that a save that claims a name meanwhile finds the item in processing. A run
    // that ends before the list is written leaves a record without a thumbnail or a file, which the next start removes.
    return ItemWrite(record, true);
}

ItemWrite ItemWrite::ofStoredItem(RVAPVInfo& record) {
    return {record, false};
}

bool ItemWrite::writeFile(const QByteArray& contents) {
    hasPartialFile_ = true;
    // A start takes a replacement whose partial file is absent for one that landed, so that file's name must last
    // before the record that describes it is stored. A new item's record is settled by the item's file alone.
    // A media folder that cannot be there fails the write before anything is stored.
    return base::makeFolder(mediaPath()) && writeWhole(partialFilePath(record_->itemID()), contents, !isNew_);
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
    const int itemID = record_->itemID();
    const QString kept = keptAlbumCopyPath(itemID);
    const QString note = albumCopyNotePath(itemID);
    // A note that an earlier copy of this item left would tell of that copy.
    base::removePath(note);
    // Where the disk has no room for them, the copy is still tried once the file has its name, which may have freed the
    // room of the file it replaced; only a kill in that moment then leaves the copy unmarked.
    if (albumCopy_)
        base::writeFile(kept, *albumCopy_);
    if (!land()) {
        abandon();
        return false;
    }
    isOpen_ = false;
    if (albumCopy_)
        albumCopyError_ = device::savePhotoData(*albumCopy_, notingAlbumCopyOf(itemID));
    if (asksCopy) {
        record_->setSavedToCameraRoll(albumCopyError_ == device::PhotoLibraryError::None || hadCopy);
        // Left in processing otherwise, so that the next start marks it.
        if (record_->savedToCameraRoll() && !record_->saveToDB())
            return true;
    }
    RVAsynPhotoObserver::instance().finishProcessing(*record_);
    // The partial file too, which a file system that names by a link may have left beside the item's.
    for (const QString& path : {kept, note, earlierCopy, partialFilePath(itemID)})
        base::removePath(path);
    return true;
}

bool ItemWrite::land() {
    const QString target = record_->filePath();
    if (movedFrom_.isEmpty() && !hasPartialFile_)
        return true;
    // The folder's own name lasts before the file takes one inside it, which the stored record already names.
    if (base::makeFolder(mediaPath()) && (!movedFrom_.isEmpty() ? moveIn(target) : renamePartialFile(target)))
        return true;
    base::logWarning("Cannot move %@ to %@", movedFrom_.isEmpty() ? partialFilePath(record_->itemID()) : movedFrom_,
                     target);
    return false;
}

bool ItemWrite::moveIn(const QString& target) {
    // Never over another file: a name that an upload brings may be taken meanwhile.
    if (!base::syncFile(movedFrom_) || base::takeFreeName(movedFrom_, target) != base::Naming::Named)
        return false;
    keepNames();
    return true;
}

bool ItemWrite::renamePartialFile(const QString& target) {
    const QString partial = partialFilePath(record_->itemID());
    // One rename either way, never a copy: a copy whose partial file then stays would have replaced the item's file
    // while the write reports that it failed.
    if (!(isNew_ ? base::takeFreeName(partial, target) == base::Naming::Named
                 : std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0))
        return false;
    keepNames();
    return true;
}

void ItemWrite::abandon() {
    isOpen_ = false;
    const int itemID = record_->itemID();
    if (isNew_) {
        RVAPVInfo::deleteRecordWithItemID(itemID);
    } else {
        // The file that stays is the one that the record described when the write began: the record is put back
        // exactly as it was, rather than described anew from that file, which may not give the same values or fail.
        if (!isRecordStored_)
            *record_ = *stored_;
        else if (!record_->restore(*stored_, storedPreview_))
            base::logWarning("Cannot put back the record of %@", record_->fileName());
    }
    // The partial file goes last: until then, a start after a kill takes the write for one that never landed.
    for (const QString& path :
         {keptAlbumCopyPath(itemID), albumCopyNotePath(itemID), earlierCopyMarkPath(itemID), partialFilePath(itemID)})
        base::removePath(path);
    RVAsynPhotoObserver::instance().removeProcessingItem(itemID);
}

}  // namespace library
