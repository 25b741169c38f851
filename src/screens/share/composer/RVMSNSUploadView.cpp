#include "screens/share/composer/RVMSNSUploadView.h"

#include "common/ImageTools.h"
#include "frame/RVConfiguration.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Palette.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Bars.h"
#include "screens/share/Tasks.h"
#include "screens/share/composer/attachments/RVKShareImagesView.h"
#include "screens/share/upload/UploadParams.h"
#include "screens/share/upload/UploadStatus.h"
#include "sharekit/RVKSharer.h"

namespace {

using Row = RVMutiItemsUploadTableViewCell;

constexpr double kSlideDuration = 0.3;
constexpr double kHeaderHeight = 30;
/// With more tasks than these, the table follows the one that starts.
constexpr std::size_t kTasksWithoutScrolling = 4;
enum Answer { kCancel, kOk };

RVKShareService& service() {
    return RVKShareService::shareService();
}

}  // namespace

RVMSNSUploadView::RVMSNSUploadView(std::vector<Destination> destinations)
    : destinations_(std::move(destinations)), items_(RVConfiguration::instance().shareConfiguration.shareKitItemArray) {
}

void RVMSNSUploadView::show(View& host) {
    createTasks();
    setFrame(host.bounds().translated(0, -host.height()));
    buildViews();
    host.addSubview(retained(this));

    base::notifications().addObserver(this, ui::kWillResignActive, [this] { didEnterBackground(); });
    base::notifications().addObserver(this, ui::kDidBecomeActive, [this] { didBecomeActive(); });
    // Exit arrives where Send was, and would take the second half of a double click.
    exitBtn_->setUserInteractionEnabled(false);
    ui::animate(
        kSlideDuration,
        [this] {
            setOrigin({0, 0});
        },
        base::tied(this, [this](bool finished) {
            exitBtn_->setUserInteractionEnabled(true);
            if (finished && !isAlertViewShow_)
                continueQueue();
        }));
}

void RVMSNSUploadView::createTasks() {
    service().cleanTasks();
    service().setDelegate(this);
    share::progress::forgetAll();
    for (const auto& [account, params] : destinations_) {
        for (const auto& item : items_) {
            const auto task = share::makeUploadTask(account, params, *item);
            task->setTag(int(tasks_.size()));
            service().addTask(task);
            tasks_.push_back(task);
        }
    }
}

void RVMSNSUploadView::buildViews() {
    setContents(rvImageNamed("MainBG.png"));
    add<ui::ImageView>(QRectF(0, 0, width(), ui::kBarHeight), rvImageNamed("RVKSend_TitleBG.png").stretchable(0, 10));
    statusLabel_ = add<ui::Label>(QRectF(10, 5, 190, 30), localized("Uploading…"));
    statusLabel_->setFont(ui::font(16));
    exitBtn_ = add<share::ExitButton>();
    exitBtn_->setOrigin({width() - 10 - exitBtn_->width(), 7});
    exitBtn_->onTap(this, [this] { clickExitBtn(); });
    tableView_ = add<ui::TableView>(bounds().adjusted(0, ui::kBarHeight, 0, 0), ui::TableView::Style::Grouped);
    tableView_->setRowHeight(Row::kHeight);
    tableView_->setAllowsSelection(false);
    tableView_->setSource(this);
}

std::shared_ptr<ui::TableCell> RVMSNSUploadView::cellForRow(ui::TableView& table, ui::IndexPath path) {
    const auto row = table.reuseCell<Row>(Row::kIdentifier, Row::Panel::MultiNetwork);
    row->setDelegate(this);
    row->setTask(tasks_[path.section * items_.size() + path.row], share::thumbnailOf(*items_[path.row]));
    return row;
}

std::shared_ptr<ui::View> RVMSNSUploadView::viewForHeader(ui::TableView& table, int section) {
    const RVKSharer& account = *destinations_[section].account;
    auto header = std::make_shared<View>(QRectF(0, 0, width(), kHeaderHeight));
    const double left = table.margin() + 10;
    const auto label = header->add<ui::Label>(QRectF(left, 9, width() - 2 * left, 20),
                                              account.sharerName() + "     " + account.userName());
    label->setFont(ui::font(13));
    label->setTextColor(palette::kMuted);
    return header;
}

std::optional<double> RVMSNSUploadView::heightForHeader(ui::TableView&, int) {
    return kHeaderHeight;
}

ui::IndexPath RVMSNSUploadView::pathOf(const RVKShareTask& task) const {
    const int rows = int(items_.size());
    return {task.tag() / rows, task.tag() % rows};
}

void RVMSNSUploadView::updateCellFor(const RVKShareTask& task) {
    if (auto* row = dynamic_cast<Row*>(tableView_->cellAt(pathOf(task))))
        row->updateTaskStatus();
    refreshTaskStatus();
}

void RVMSNSUploadView::refreshTaskStatus() {
    exitBtn_->setDone(service().isFinishQueue());
    statusLabel_->setHidden(exitBtn_->isDone());
}

void RVMSNSUploadView::didTapActionBtn(Row& row) {
    share::actOnTask(*row.task());
    updateCellFor(*row.task());
}

void RVMSNSUploadView::shareServiceTaskDidStart(RVKShareTask& task) {
    if (tasks_.size() > kTasksWithoutScrolling)
        tableView_->scrollToRow(pathOf(task), ui::TableView::ScrollPosition::Bottom);
    updateCellFor(task);
}

void RVMSNSUploadView::taskDidEnd(const RVKShareTask& task) {
    backgroundTask_.reset();
    updateCellFor(task);
    share::postDoTask();
}

void RVMSNSUploadView::continueQueue() {
    service().setServiceEnabled(true);
    share::postDoTask();
}

void RVMSNSUploadView::clickExitBtn() {
    if (exitBtn_->isDone())
        dismiss();
    else
        ask("Uploading now. Still exit?", kOk);
}

void RVMSNSUploadView::ask(const QString& question, int closingButton) {
    service().setServiceEnabled(false);
    isAlertViewShow_ = true;
    ui::showAlert({}, localized(question), localized("Cancel"), {localized("OK")}, this,
                  [this, closingButton](int button) {
                      isAlertViewShow_ = false;
                      if (button == closingButton)
                          dismiss();
                      else
                          continueQueue();
                  });
}

void RVMSNSUploadView::didEnterBackground() {
    service().setServiceEnabled(false);
    if (!isAlertViewShow_ && service().isBusy())
        backgroundTask_.emplace();
}

void RVMSNSUploadView::didBecomeActive() {
    backgroundTask_.reset();
    for (const auto& task : tasks_)
        updateCellFor(*task);
    if (isAlertViewShow_)
        return;
    if (needsResumeQuestion())
        ask("Do you want to resume from previous session?", kCancel);
    else
        continueQueue();
}

bool RVMSNSUploadView::needsResumeQuestion() const {
    const int remaining = service().remainTasksCount();
    if (remaining > 1)
        return true;
    if (const auto current = service().currentRunningTask())
        return current->status() == RVKShareTask::Status::Paused;
    return remaining == 1 && tasks_.size() > 1;
}

void RVMSNSUploadView::dismiss() {
    base::notifications().removeObserver(this);
    ui::animate(
        kSlideDuration,
        [this] {
            setOrigin({0, -height()});
        },
        base::tied(this, [this](bool) { close(); }));
}

void RVMSNSUploadView::close() {
    service().setDelegate(nullptr);
    service().cleanTasks();
    service().setServiceEnabled(true);
    share::progress::forgetAll();
    for (const Destination& destination : destinations_)
        share::endUploads(*destination.account);
    removeFromSuperview();
    didClose();
}
