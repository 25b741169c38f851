#include "library/RVAsynPhotoObserver.h"

#include "common/CaptureNotifications.h"
#include "library/ItemWrite.h"
#include "library/MediaImport.h"
#include "library/MediaProbe.h"
#include "library/RVAPVInfo.h"
#include "library/RVDBMgr.h"
#include "library/RVSaveToTool.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/PropertyList.h"
#include "platform/device/PhotoLibrary.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Whether both paths name one file.
bool isSameFile(const QString& first, const QString& second) {
    struct stat one {};
    struct stat other {};
    return ::stat(QFile::encodeName(first).constData(), &one) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

}  // namespace

RVAsynPhotoObserver& RVAsynPhotoObserver::instance() {
    static RVAsynPhotoObserver observer;
    return observer;
}

RVAsynPhotoObserver::RVAsynPhotoObserver() {
    listenTo(kRMKMediaSessionPhotoDidFinishedNotification, &RVAsynPhotoObserver::complete);
    listenTo(kRMKMediaSessionVideoDidFinishedNotification, &RVAsynPhotoObserver::complete);
    listenTo(kRMKMediaSessionPhotoDidFailedNotification, &RVAsynPhotoObserver::discard);
    listenTo(kRMKMediaSessionVideoDidFailedNotification, &RVAsynPhotoObserver::discard);
}

void RVAsynPhotoObserver::listenTo(const QString& notification, void (RVAsynPhotoObserver::*settle)(int)) {
    base::notifications().addObserver(this, notification, [this, settle](const base::Notification& report) {
        const QVariant itemID = report.userInfo[kRMKMediaSessionPropertyReservedDictionary].toMap()[kReservedItemIDKey];
        if (itemID.isValid())
            queue_.add(std::bind_front(settle, this, itemID.toInt()));
    });
}

void RVAsynPhotoObserver::setCopiesToAlbum(std::function<bool()> setting) {
    copiesToAlbum_ = std::move(setting);
}

std::unique_lock<std::mutex> RVAsynPhotoObserver::lockList() {
    // Opened before the list is locked, never under it, since a save lists its item under the database's lock.
    if (!loaded_)
        RVDBMgr::instance().open();  // which removes the list of a database that was lost
    std::unique_lock lock(mutex_);
    if (!loaded_.exchange(true)) {
        for (const QVariant& id : base::readPlist(library::processingListPath()).toList())
            items_.push_back(id.toInt());
        leftovers_ = items_;
        if (!items_.empty())
            work_.emplace();
    }
    return lock;
}

void RVAsynPhotoObserver::changeList(const std::function<void(std::vector<int>&)>& change) {
    {
        const auto lock = lockList();
        const std::vector<int> before = items_;
        change(items_);
        if (items_ == before)
            return;
        base::writePlist(library::processingListPath(), QVariantList(items_.begin(), items_.end()));
        // The pictures of a capture come and go until its record is complete. What the heap kept of them goes back
        // before the list can be seen empty, so that whoever waits for that finds it given back.
        if (items_.empty())
            work_.reset();
        else if (!work_)
            work_.emplace();
    }
    base::notifications().post(kProcessingItemCountChanged, this);
}

void RVAsynPhotoObserver::addProcessingItem(int itemID) {
    changeList([itemID](std::vector<int>& items) {
        if (!contains(items, itemID))
            items.push_back(itemID);
    });
}

void RVAsynPhotoObserver::removeProcessingItem(int itemID) {
    changeList([itemID](std::vector<int>& items) { std::erase(items, itemID); });
}

bool RVAsynPhotoObserver::isItemStillInProcessing(int itemID) {
    return contains(allItemsInProcessing(), itemID);
}

bool RVAsynPhotoObserver::isAnyItemStillInProcessing() {
    return !allItemsInProcessing().empty();
}

std::vector<int> RVAsynPhotoObserver::allItemsInProcessing() {
    const auto lock = lockList();
    return items_;
}

void RVAsynPhotoObserver::recoverLeftoverItems(const std::vector<int>& stillQueued) {
    removeUnlistedPlaceholders();
    RVAPVInfo::finishInterruptedDeletion();
    const auto lock = lockList();
    for (const int itemID : std::exchange(leftovers_, {})) {
        if (!contains(stillQueued, itemID))
            queue_.add([this, itemID] {
                const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
                // A capture's record has no thumbnail until its file is complete. One that has it is a stored item,
                // the camera's too, whose file a library::ItemWrite was replacing.
                if (record && (record->source() != RVAPVInfo::kCameraSource || !record->thumbnailData().isEmpty())) {
                    if (isItemStillInProcessing(itemID))
                        settleWrite(*record);
                    return;
                }
                // The camera writes into the item's own partial file, so a file beside the item's name, however it
                // is named, is none of its own.
                base::removePath(library::partialFilePath(itemID));
                if (isItemStillInProcessing(itemID))
                    complete(itemID, true);
            });
    }
    queue_.add([this] { removeUnlistedWrites(); });
}

void RVAsynPhotoObserver::settleWrite(RVAPVInfo& record) {
    const int itemID = record.itemID();
    // Only what lies in the library's own folders under the item's number is the write's. An older build wrote its
    // partial file beside the item, with ".part" added to its name, but a file of that name may as well be the
    // user's, copied in or left by a delete of its record: it stays, and the record stays as that build stored it.
    const QString partial = library::partialFilePath(itemID);
    const QString kept = library::keptAlbumCopyPath(itemID);
    const QString note = library::albumCopyNotePath(itemID);
    const QString earlierCopy = library::earlierCopyMarkPath(itemID);
    // Each step below leaves what a start after a kill settles the same way: the partial file goes only once the
    // record is as it is to stay, and the album's bytes before it, since a write without either has landed.
    const auto forgetWrite = [&] {
        for (const QString& path : {kept, note, earlierCopy, partial})
            base::removePath(path);
    };
    // The file is renamed into place whole, after the record and the album's bytes were stored. A partial file that
    // kept its name beside the item's, where the file system took the name by a link, is the item's file itself.
    const bool landed = !base::fileExists(partial) || isSameFile(partial, record.filePath());
    if (!base::fileExists(record.filePath())) {
        forgetWrite();
        discard(itemID);
        return;
    }
    if (!landed) {
        // The file is the one that was there before, which the record may describe anew already. Only the database
        // is left of the write, and it holds the new values alone: the old file is described again, which gives its
        // size and a thumbnail and preview of its own, and its mark comes from the one noted aside, but what a stored
        // record had of its own beyond that, such as a thumbnail that its file would not give, cannot come back.
        if (record.describeFile()) {
            if (base::fileExists(earlierCopy))
                record.setSavedToCameraRoll(true);
            record.saveToDB();
        }
    } else if (const auto picture = base::readFile(kept)) {
        // A run that ended after it had copied the item, but before the record said so, leaves the copy there.
        const auto error = library::albumHoldsCopyOf(itemID, kept)
                               ? device::PhotoLibraryError::None
                               : device::savePhotoData(*picture, library::notingAlbumCopyOf(itemID));
        // A copy made again of an unchanged file keeps the mark of the one before.
        record.setSavedToCameraRoll(error == device::PhotoLibraryError::None || record.savedToCameraRoll());
        if (error != device::PhotoLibraryError::None)
            library::reportAlbumCopyFailure(record.type(), error);
        record.saveToDB();
    }
    forgetWrite();
    finishProcessing(record);
}

void RVAsynPhotoObserver::removeUnlistedWrites() {
    for (const QString& path : {library::keptAlbumCopyPath(0), library::partialFilePath(0)}) {
        const QDir folder(QFileInfo(path).path());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            bool isNumber = false;
            const int itemID = name.section('.', 0, 0).toInt(&isNumber);
            if (!isNumber || !isItemStillInProcessing(itemID))
                base::removePath(folder.filePath(name));
        }
    }
}

void RVAsynPhotoObserver::removeUnlistedPlaceholders() {
    // A capture's record is stored just before the capture is listed, so a run that ended in between leaves a record
    // that no save will finish. One with a file is finished when it is read, as one of an older library is.
    const std::vector<int> listed = allItemsInProcessing();
    for (const auto& record : RVAPVInfo::recordsWithoutThumbnail()) {
        if (!contains(listed, record->itemID()) && !base::fileExists(record->filePath()))
            RVAPVInfo::deleteRecordWithItemID(record->itemID());
    }
}

void RVAsynPhotoObserver::finishProcessing(const RVAPVInfo& record) {
    removeProcessingItem(record.itemID());
    announce(record);
}

void RVAsynPhotoObserver::setApplicationInBackground(bool inBackground) {
    const std::scoped_lock lock(mutex_);
    if (inBackground == finishedInBackground_.has_value())
        return;
    if (inBackground) {
        finishedInBackground_.emplace();
        return;
    }
    queue_.add([this, finished = *std::exchange(finishedInBackground_, std::nullopt)] {
        for (const int itemID : finished) {
            if (const auto record = RVAPVInfo::apvInfoWithItemID(itemID))
                announce(*record);
        }
    });
}

void RVAsynPhotoObserver::complete(int itemID) {
    complete(itemID, false);
}

void RVAsynPhotoObserver::complete(int itemID, bool isLeftover) {
    if (!isItemStillInProcessing(itemID)) {
        // The save was queued before the database was lost, so its id says nothing; its file must not be overlooked.
        library::importUnlistedFiles();
        return;
    }
    const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
    if (!record || !base::fileExists(record->filePath())) {
        discard(itemID);
        return;
    }

    if (record->describeFile())
        copyToAlbumIfWanted(*record, isLeftover);
    else
        record->setThumbnailData(library::thumbnailDataOf(library::placeholderThumbnail()));
    const bool saved = record->saveToDB();
    if (saved)
        record->dumpThumb();
    // Once the record says so, or will never say so, the note of where its copy went is of no more use.
    base::removePath(library::albumCopyNotePath(itemID));
    removeProcessingItem(itemID);
    if (saved)
        announce(*record);
}

void RVAsynPhotoObserver::discard(int itemID) {
    if (!isItemStillInProcessing(itemID))
        return;
    RVAPVInfo::deleteRecordWithItemID(itemID);
    removeProcessingItem(itemID);
}

void RVAsynPhotoObserver::copyToAlbumIfWanted(RVAPVInfo& record, bool mayBeCopied) {
    bool wanted = false;
    if (!record.savedToCameraRoll())
        base::runOnMainAndWait([&] { wanted = copiesToAlbum_ && copiesToAlbum_(); });
    if (!wanted)
        return;
    // Two shots of a still scene within one second are the same file, so only this item's note tells its copy.
    if (mayBeCopied && library::albumHoldsCopyOf(record.itemID(), record.filePath())) {
        record.setSavedToCameraRoll(true);
        return;
    }
    const device::PhotoLibraryError error =
        library::copyToAlbum(record.filePath(), library::notingAlbumCopyOf(record.itemID()));
    record.setSavedToCameraRoll(error == device::PhotoLibraryError::None);
    // The item itself is saved; it stays unmarked, and can be copied by hand later.
    if (error != device::PhotoLibraryError::None)
        library::reportAlbumCopyFailure(record.type(), error);
}

void RVAsynPhotoObserver::announce(const RVAPVInfo& record) {
    if (const std::scoped_lock lock(mutex_); finishedInBackground_)
        finishedInBackground_->push_back(record.itemID());
    base::notifications().post(
        kFinishGenerateItemThumb, this,
        {{kGeneratedItemThumb, QVariant::fromValue(image::Image::fromData(record.thumbnailData()))},
         {kFinishGenerateItemThumbID, QString::number(record.itemID())}});
}
