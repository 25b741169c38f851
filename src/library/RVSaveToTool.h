#pragma once

#include "library/MediaFolder.h"
#include "platform/base/OperationQueue.h"
#include "platform/base/Timer.h"
#include "platform/device/PhotoLibrary.h"

class RVAPVInfo;

namespace library {

/// Copies a media file into the device's saved photos, telling `beforeNaming` the path that the copy is about to take.
/// It blocks on the disk; any thread.
device::PhotoLibraryError copyToAlbum(const QString& path, const device::BeforeNaming& beforeNaming = {});

}  // namespace library

/// Posted, on any thread, when a new item was to be copied to the device's photo album, as the settings ask, and could
/// not be. The item itself is saved. In its user info: the item's type (a library::MediaType) and the photo library's
/// error.
inline const QString kAlbumCopyFailedNotification = QStringLiteral("AlbumCopyFailedNotification");
inline const QString kAlbumCopyFailedType = QStringLiteral("Type");
inline const QString kAlbumCopyFailedError = QStringLiteral("Error");

namespace library {

/// Posts kAlbumCopyFailedNotification.
void reportAlbumCopyFailure(MediaType type, device::PhotoLibraryError error);

}  // namespace library

/// Told on the main thread how an export goes.
class RVSaveToToolDelegate {
public:
    using Error = device::PhotoLibraryError;

    virtual ~RVSaveToToolDelegate() = default;
    /// Instead of starting.
    virtual void lackOfFreeSpace(qint64 /*queuedBytes*/, qint64 /*freeBytes*/) {}
    virtual void transferStart(int /*taskCount*/) {}
    /// A task is taking too long. It goes on, and is reported as usual when it ends.
    virtual void tranferTimeOut(int /*taskIndex*/) {}
    /// Before the progress of that task is reported.
    virtual void taskFailed(int /*taskIndex*/, Error) {}
    virtual void transferProgressUpdated(int /*taskCount*/, int /*finishedCount*/,
                                         const std::shared_ptr<RVAPVInfo>& /*lastItem*/, bool /*isSucceed*/) {}
    /// The error is that of the last task that failed, or None.
    virtual void allTasksFinish(int /*taskCount*/, int /*failedCount*/, Error) {}
};

/// The queue that exports items to the device's photo album, one at a time. For the main thread.
class RVSaveToTool : public base::Object {
public:
    static RVSaveToTool& sharedManager();

    /// Forgets the queue and its counts. A copy that is under way ends unreported.
    void reset();
    void setDelegate(Weak<RVSaveToToolDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Ignores a null record.
    void addTask(std::shared_ptr<RVAPVInfo> record);
    /// Does nothing while a transfer runs.
    void startTransfer();

private:
    struct Transfer {
        std::vector<std::shared_ptr<RVAPVInfo>> tasks;
        bool running = false;
        int finishedCount = 0;
        int failedCount = 0;
        device::PhotoLibraryError lastError = device::PhotoLibraryError::None;
    };

    RVSaveToTool() = default;
    void copyNext(const std::shared_ptr<Transfer>& transfer);
    void finishTask(const std::shared_ptr<Transfer>& transfer, device::PhotoLibraryError error);

    /// Replaced by reset(), by which the steps of an abandoned transfer know to stop.
    std::shared_ptr<Transfer> transfer_ = std::make_shared<Transfer>();
    Weak<RVSaveToToolDelegate> delegate_;
    base::Timer timeout_;
    base::OperationQueue queue_;
};
