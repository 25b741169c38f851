#include "controls/AlbumExport.h"

#include "controls/RVActivityIndicator.h"
#include "library/RVAPVInfo.h"
#include "library/RVImageCache.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"

namespace controls {
namespace {

using Error = device::PhotoLibraryError;

constexpr double kSelectionDelay = 1.5;

void explain(Error error) {
    const QString failed = localized("Failed to copy files to system Camera Roll.");
    if (error != Error::AccessDenied) {
        ui::showAlert(localized("Attention"), failed, localized("OK"));
        return;
    }
    const QString hint =
        localized("Please give Glimmora™ permission to access your photos in Settings -> Privacy -> Photos");
    ui::showAlert(localized("Glimmora™ is unable to save files to your Camera Roll"), failed + ' ' + hint,
                  localized("OK"));
}

bool store(const std::shared_ptr<RVAPVInfo>& record) {
    const bool stored = record->saveToDB();
    // The cached thumbnail carries a record of its own, from which the grid takes its mark.
    RVImageCache::instance().dropThumb(record->itemID());
    return stored;
}

}  // namespace

AlbumExport& AlbumExport::instance() {
    static AlbumExport shared;
    return shared;
}

AlbumExport::AlbumExport() {
    base::notifications().addObserver(this, ui::kDidBecomeActive,
                                      [this] { std::ranges::for_each(std::exchange(saveToDBFailedArr_, {}), store); });
}

void AlbumExport::copyItem(std::shared_ptr<RVAPVInfo> record, base::Owner owner, std::function<void()> finished) {
    if (enqueue({std::move(record)}, false, std::move(owner), std::move(finished)))
        RVSaveToTool::sharedManager().startTransfer();
}

void AlbumExport::copySelection(const Records& records, base::Owner owner, std::function<void()> finished) {
    if (enqueue(records, true, std::move(owner), std::move(finished)))
        startTimer_.start(kSelectionDelay, [] { RVSaveToTool::sharedManager().startTransfer(); });
}

bool AlbumExport::enqueue(const Records& records, bool counts, base::Owner owner, std::function<void()> finished) {
    if (!device::isPhotoLibraryAuthorized()) {
        explain(Error::AccessDenied);
        return false;
    }
    startTimer_.stop();
    counts_ = counts;
    finished_ = nullptr;
    if (finished)
        finished_ = base::tied(std::move(owner), std::move(finished));
    RVSaveToTool& queue = RVSaveToTool::sharedManager();
    queue.reset();
    queue.setDelegate(this);
    for (const auto& record : records)
        queue.addTask(record);
    return true;
}

void AlbumExport::lackOfFreeSpace(qint64, qint64) {
    RVActivityIndicator::currentIndicator().hide();
    ui::showAlert(localized("Warning"),
                  localized("Oops… There is not enough free space on this device to export files."), localized("OK"));
}

void AlbumExport::transferStart(int taskCount) {
    RVActivityIndicator::currentIndicator().displayActivity(counts_ ? base::format("0/%d", taskCount) : QString());
}

void AlbumExport::tranferTimeOut(int) {
    explain(Error::WriteFailed);
}

void AlbumExport::taskFailed(int taskIndex, Error) {
    base::logWarning("Transfer Failed: %d", taskIndex);
}

void AlbumExport::transferProgressUpdated(int taskCount, int finishedCount, const std::shared_ptr<RVAPVInfo>& lastItem,
                                          bool isSucceed) {
    if (counts_)
        RVActivityIndicator::currentIndicator().setSubMessage(base::format("%d/%d", finishedCount, taskCount));
    if (!isSucceed || lastItem->savedToCameraRoll())
        return;
    lastItem->setSavedToCameraRoll(true);
    if (!store(lastItem))
        saveToDBFailedArr_.push_back(lastItem);
}

void AlbumExport::allTasksFinish(int, int failedCount, Error error) {
    if (failedCount > 0)
        explain(error);
    RVActivityIndicator::currentIndicator().hide();
    if (const auto finished = std::exchange(finished_, nullptr))
        finished();
}

}  // namespace controls
