#pragma once

#include "memory/SystemHeap.h"
#include "platform/base/Object.h"
#include "platform/base/OperationQueue.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

class RVAPVInfo;

/// Posted, on any thread, whenever the list of items in processing has changed.
inline const QString kProcessingItemCountChanged = QStringLiteral("kProcessingItemCountChanged");

/// Posted, on any thread, when an item's record and thumbnail are complete.
inline const QString kFinishGenerateItemThumb = QStringLiteral("FinishGenerateItemThumb");
/// In its user info: the thumbnail, an image::Image, and the item id as a decimal text.
inline const QString kGeneratedItemThumb = QStringLiteral("GeneratedItemThumb");
inline const QString kFinishGenerateItemThumbID = QStringLiteral("FinishGenerateItemThumbID");

/// Knows which items have a record but no finished file yet. When the media session reports on a capture, it completes
/// or deletes the record, in the background. It listens from its first use on. Any thread.
class RVAsynPhotoObserver : public base::Object {
public:
    static RVAsynPhotoObserver& instance();

    /// Set and asked on the main thread: whether a finished item is also copied to the device's photo album.
    void setCopiesToAlbum(std::function<bool()> setting);

    void addProcessingItem(int itemID);
    /// Withdraws an item whose capture was refused or cancelled. Its record is the caller's to delete.
    void removeProcessingItem(int itemID);

    bool isItemStillInProcessing(int itemID);
    bool isAnyItemStillInProcessing();
    std::vector<int> allItemsInProcessing();

    /// Takes an item out of the list once its record is complete, and announces it.
    void finishProcessing(const RVAPVInfo& record);

    /// Settles the items that an earlier run left in the list, except those whose save is `stillQueued`: one with a
    /// file is completed and one without is deleted. A record that never reached the list and has no file is deleted.
    /// What a library::ItemWrite left is finished where its file had its name, album copy included, and else undone.
    void recoverLeftoverItems(const std::vector<int>& stillQueued);

    /// What finishes while the application is in the background is announced once more when it comes back.
    void setApplicationInBackground(bool inBackground);

    /// Returns when all that has been reported so far is dealt with.
    void waitUntilIdle() const { queue_.waitUntilIdle(); }

private:
    RVAsynPhotoObserver();

    void listenTo(const QString& notification, void (RVAsynPhotoObserver::*settle)(int itemID));
    /// Locks the list, which is read from its file at the first call. It may be called under the database's lock, and
    /// the database is not used under the list's.
    std::unique_lock<std::mutex> lockList();
    void changeList(const std::function<void(std::vector<int>&)>& change);

    /// Deletes the records of captures that a run left before it listed them, and that have no file.
    void removeUnlistedPlaceholders();
    void complete(int itemID);
    /// `isLeftover` for an item that an earlier run left, which may have been copied to the album already.
    void complete(int itemID, bool isLeftover);
    void discard(int itemID);
    void settleWrite(RVAPVInfo& record);
    /// Removes what the writes of items no longer in processing left aside.
    void removeUnlistedWrites();
    void copyToAlbumIfWanted(RVAPVInfo& record, bool mayBeCopied);
    void announce(const RVAPVInfo& record);

    std::mutex mutex_;
    std::atomic<bool> loaded_ = false;
    std::vector<int> items_;
    std::vector<int> leftovers_;
    /// Held while the list holds any item.
    std::optional<memory::PictureWork> work_;
    /// Present while the application is in the background.
    std::optional<std::vector<int>> finishedInBackground_;
    std::function<bool()> copiesToAlbum_;
    base::OperationQueue queue_;
};
