#pragma once

#include "library/RVSaveToTool.h"

namespace controls {

/// Copies items to the device's photo album on a screen's behalf: it shows the progress, explains failures and marks
/// the records as copied. An export runs to its end even if the screen goes. Main thread.
class AlbumExport : public base::Object, public RVSaveToToolDelegate {
public:
    using Records = std::vector<std::shared_ptr<RVAPVInfo>>;

    static AlbumExport& instance();

    /// Starts at once, under a plain spinner. Each of the two abandons any export before it. `finished` is not called
    /// if nothing was tried, for want of permission or of space.
    void copyItem(std::shared_ptr<RVAPVInfo> record, base::Owner owner = {}, std::function<void()> finished = {});
    /// Starts once the share chooser has gone, and counts the items off.
    void copySelection(const Records& records, base::Owner owner, std::function<void()> finished);

private:
    AlbumExport();

    [[nodiscard]] bool enqueue(const Records& records, bool counts, base::Owner owner, std::function<void()> finished);
    void lackOfFreeSpace(qint64 queuedBytes, qint64 freeBytes) override;
    void transferStart(int taskCount) override;
    void tranferTimeOut(int taskIndex) override;
    void taskFailed(int taskIndex, Error error) override;
    void transferProgressUpdated(int taskCount, int finishedCount, const std::shared_ptr<RVAPVInfo>& lastItem,
                                 bool isSucceed) override;
    void allTasksFinish(int taskCount, int failedCount, Error error) override;

    bool counts_ = false;
    std::function<void()> finished_;
    /// Marked, but not stored. They are tried again when the application becomes active.
    Records saveToDBFailedArr_;
    base::Timer startTimer_{this};
};

}  // namespace controls
