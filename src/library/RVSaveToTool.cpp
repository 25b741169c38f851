#include "library/RVSaveToTool.h"

#include "common/DeviceInfo.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"

using device::PhotoLibraryError;

namespace {

/// What must stay free after the copies.
constexpr qint64 kReservedBytes = 50 << 20;
constexpr double kTaskTimeoutSeconds = 120;

}  // namespace

PhotoLibraryError library::copyToAlbum(const QString& path, const device::BeforeNaming& beforeNaming) {
    if (typeOfFileName(path) == MediaType::Video)
        return device::saveFileToAlbum(path, beforeNaming);
    // As data, so that the copy is named for what it holds: an edited photo is a JPEG that is called ".png".
    const auto data = base::readFile(path);
    return data ? device::savePhotoData(*data, beforeNaming) : PhotoLibraryError::WriteFailed;
}

void library::reportAlbumCopyFailure(MediaType type, PhotoLibraryError error) {
    base::notifications().post(kAlbumCopyFailedNotification, nullptr,
                               {{kAlbumCopyFailedType, int(type)}, {kAlbumCopyFailedError, int(error)}});
}

RVSaveToTool& RVSaveToTool::sharedManager() {
    static RVSaveToTool tool;
    return tool;
}

void RVSaveToTool::reset() {
    timeout_.stop();
    transfer_ = std::make_shared<Transfer>();
}

void RVSaveToTool::addTask(std::shared_ptr<RVAPVInfo> record) {
    if (record)
        transfer_->tasks.push_back(std::move(record));
}

void RVSaveToTool::startTransfer() {
    const auto transfer = transfer_;
    if (transfer->running)
        return;
    qint64 queuedBytes = 0;
    for (const auto& record : transfer->tasks)
        queuedBytes += base::fileSize(record->filePath());
    if (const qint64 freeBytes = common::freeDiskSpace(); freeBytes - queuedBytes < kReservedBytes) {
        delegate_.notify(&RVSaveToToolDelegate::lackOfFreeSpace, queuedBytes, freeBytes);
        return;
    }
    transfer->running = true;
    delegate_.notify(&RVSaveToToolDelegate::transferStart, int(transfer->tasks.size()));
    copyNext(transfer);
}

void RVSaveToTool::copyNext(const std::shared_ptr<Transfer>& transfer) {
    if (transfer != transfer_)
        return;
    const int index = transfer->finishedCount;
    if (index == std::ssize(transfer->tasks)) {
        reset();
        delegate_.notify(&RVSaveToToolDelegate::allTasksFinish, index, transfer->failedCount, transfer->lastError);
        return;
    }
    timeout_.start(kTaskTimeoutSeconds,
                   [this, index] { delegate_.notify(&RVSaveToToolDelegate::tranferTimeOut, index); });
    queue_.add([this, transfer, path = transfer->tasks[index]->filePath()] {
        base::post([this, transfer, error = library::copyToAlbum(path)] { finishTask(transfer, error); });
    });
}

void RVSaveToTool::finishTask(const std::shared_ptr<Transfer>& transfer, PhotoLibraryError error) {
    if (transfer != transfer_)
        return;
    timeout_.stop();
    const int index = transfer->finishedCount++;
    const auto record = transfer->tasks[index];
    const bool succeeded = error == PhotoLibraryError::None;
    if (!succeeded) {
        ++transfer->failedCount;
        transfer->lastError = error;
        delegate_.notify(&RVSaveToToolDelegate::taskFailed, index, error);
    }
    delegate_.notify(&RVSaveToToolDelegate::transferProgressUpdated, int(transfer->tasks.size()), index + 1, record,
                     succeeded);
    copyNext(transfer);
}
