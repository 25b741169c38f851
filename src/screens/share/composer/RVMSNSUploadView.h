#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/TableView.h"
#include "screens/share/ShareLists.h"
#include "screens/share/upload/RVMutiItemsUploadTableViewCell.h"
#include "screens/share/upload/UploadActions.h"
#include "sharekit/RVKShareService.h"

/// Uploads every item of the share record to each of several accounts, one at a time, with a row for each upload. It
/// slides down over a whole screen, and has the share service's queue until the user closes it.
class RVMSNSUploadView : public ui::View,
                         public ui::TableSource,
                         public RVMutiItemsUploadTableViewCellDelegate,
                         public RVKShareServiceDelegate {
public:
    struct Destination {
        std::shared_ptr<RVKSharer> account;
        QVariantMap params;
    };

    explicit RVMSNSUploadView(std::vector<Destination> destinations);

    /// The host holds it until it has closed. The queue starts when it is in place.
    void show(View& host);

    /// The uploads may have chosen albums for their accounts.
    base::Signal<> didClose;

private:
    int numberOfSections(ui::TableView&) override { return int(destinations_.size()); }
    int numberOfRows(ui::TableView&, int) override { return int(items_.size()); }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    std::shared_ptr<View> viewForHeader(ui::TableView&, int section) override;
    std::optional<double> heightForHeader(ui::TableView&, int) override;

    void didTapActionBtn(RVMutiItemsUploadTableViewCell& row) override;
    void shareServiceTaskDidStart(RVKShareTask& task) override;
    void shareServiceTaskDidFinish(RVKShareTask& task) override { taskDidEnd(task); }
    void shareServiceTaskDidFail(RVKShareTask& task) override { taskDidEnd(task); }
    void shareServiceTaskQueueDidFinish(RVKShareService&) override { refreshTaskStatus(); }

    void buildViews();
    void createTasks();
    ui::IndexPath pathOf(const RVKShareTask& task) const;
    void updateCellFor(const RVKShareTask& task);
    void refreshTaskStatus();
    void taskDidEnd(const RVKShareTask& task);
    void continueQueue();
    void clickExitBtn();
    /// Holds the queue until the user has answered. One of the buttons closes the panel; the other goes on.
    void ask(const QString& question, int closingButton);
    void didEnterBackground();
    void didBecomeActive();
    bool needsResumeQuestion() const;
    void dismiss();
    void close();

    std::vector<Destination> destinations_;
    share::UploadItems items_;
    /// By their tags: all items of the first account, then those of the second, and so on.
    RVKShareService::Tasks tasks_;
    bool isAlertViewShow_ = false;
    /// Held while an upload runs with the application in the background.
    std::optional<ui::BackgroundTask> backgroundTask_;

    std::shared_ptr<ui::Label> statusLabel_;
    std::shared_ptr<share::ExitButton> exitBtn_;
    std::shared_ptr<ui::TableView> tableView_;
};
