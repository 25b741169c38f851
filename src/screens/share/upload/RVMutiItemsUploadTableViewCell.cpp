#include "screens/share/upload/RVMutiItemsUploadTableViewCell.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/UserDefaults.h"
#include "platform/device/Handoffs.h"
#include "platform/device/Usage.h"
#include "platform/ui/Application.h"
#include "screens/share/upload/UploadStatus.h"
#include "sharekit/RVKSharer.h"

namespace {

using Status = RVKShareTask::Status;

/// Shown until the network has answered.
constexpr double kAllButDone = 0.999;
constexpr QColor kLinkColor{111, 192, 255};

}  // namespace

RVMutiItemsUploadTableViewCell::RVMutiItemsUploadTableViewCell(Panel panel)
    : TableCell(kIdentifier), panel_(panel), flagImageView_(contentView().add<ui::ImageView>(QRectF(10, 14, 22, 22))),
      smallImage_(contentView().add<ui::ImageView>(QRectF(40, 5, 40, 40))),
      statusLabel_(contentView().add<ui::Label>()), imgURLLabel_(contentView().add<ui::Label>()),
      openURLBtn_(contentView().add<ui::Control>()), progressLabel_(contentView().add<ui::Label>()),
      actionBtn_(contentView().add<ui::Button>()) {
    setShowsSelection(false);
    smallImage_->setCornerRadius(4);
    smallImage_->setClipsToBounds(true);
    smallImage_->setContentMode(ui::ContentMode::AspectFill);
    statusLabel_->setFont(ui::font(12));
    statusLabel_->setNumberOfLines(0);
    imgURLLabel_->setFont(ui::font(10));
    imgURLLabel_->setTextColor(kLinkColor);
    imgURLLabel_->setNumberOfLines(0);
    progressLabel_->setFont(ui::font(13));
    progressLabel_->setAlignment(Qt::AlignRight);

    openURLBtn_->onTap(this, [this] { device::openUrl(QUrl(share::linkOf(*task_))); });
    actionBtn_->onTap(this,
                      [this] { delegate_.notify(&RVMutiItemsUploadTableViewCellDelegate::didTapActionBtn, *this); });
    base::notifications().addObserver(this, ui::kWillResignActive, [this] { didEnterBackground(); });
}

void RVMutiItemsUploadTableViewCell::layoutSubviews() {
    TableCell::layoutSubviews();
    const double width = contentView().width();
    const double textWidth = width - 175 + (progressLabel_->isHidden() ? 50 : 0);
    statusLabel_->setFrame(imgURLLabel_->isHidden() ? QRectF(85, 5, textWidth, 40) : QRectF(85, 1, textWidth, 26));
    imgURLLabel_->setFrame({85, 23, textWidth, 25});
    openURLBtn_->setFrame(imgURLLabel_->frame());
    progressLabel_->setFrame({width - 86, 15, 50, 20});
    actionBtn_->setFrame({width - 36, 7, 36, 36});
}

void RVMutiItemsUploadTableViewCell::setTask(std::shared_ptr<RVKShareTask> task, const image::Image& thumbnail) {
    task_ = std::move(task);
    task_->setUploadProgressDelegate(this);
    shownStatus_ = task_->status();
    setTag(task_->tag());
    smallImage_->setImage(thumbnail);
    showPercent(share::progress::stored(tag()));
    updateTaskStatus();
}

void RVMutiItemsUploadTableViewCell::updateTaskStatus() {
    const Status status = task_->status();
    switch (status) {
    case Status::Ready: showState(localized("Waiting"), "Waitting", "Cancel"); break;
    case Status::Running: showState(localized("Uploading"), "Uploading", "Cancel"); break;
    case Status::Cancelled: showState(localized("Cancelled!"), "Error", "Retry"); break;
    case Status::Finished: showState(localized("Upload Completed"), "Complete", "Share"); break;
    case Status::Failed: showState(share::failureText(task_->errorCode()), "Error", "Retry"); break;
    case Status::Paused:
    case Status::Resuming: return;
    }
    if (status == Status::Failed && task_->errorCode() == sharekit::kDuplicateContent)
        statusLabel_->setFont(ui::font(10));  // the longest of the texts
    if (status == Status::Running) {
        // The row may have been given the task after it started.
        task_->sharer()->setUploadProgressDelegate(this);
    } else {
        resumingPrecent_ = 0;
        showPercent(0);
    }
    if (std::exchange(shownStatus_, status) != status)
        logOutcome();
}

void RVMutiItemsUploadTableViewCell::showState(const QString& text, const QString& icon, const QString& action) {
    const bool finished = task_->status() == Status::Finished;
    const bool hasLink = finished && !share::linkOf(*task_).isEmpty();
    statusLabel_->setText(text);
    flagImageView_->setImage(rvImageNamed("RVKSend_" + icon + "Icon.png"));
    actionBtn_->setBackgroundImage(rvImageNamed("RVKSend_" + action + "Btn.png"));
    actionBtn_->setHidden(finished && !hasLink);
    progressLabel_->setHidden(task_->status() != Status::Running);
    imgURLLabel_->setText(finished ? share::linkLineOf(*task_) : QString());
    imgURLLabel_->setHidden(!finished);
    openURLBtn_->setHidden(!hasLink);
    setNeedsLayout();
}

void RVMutiItemsUploadTableViewCell::logOutcome() const {
    const QString event = panel_ == Panel::OneTap ? "OneTapShare" : "Share_Upload";
    const QString& network = task_->sharer()->sharerName();
    if (task_->status() == Status::Finished) {
        device::logEvent(event, {{"Share_UploadSucceed", network}});
    } else if (task_->status() == Status::Failed) {
        device::logEvent(event, {{"Share_UploadFailed", network}});
        device::logEvent(event + "Failed", {{network, statusLabel_->text()}});
    }
}

void RVMutiItemsUploadTableViewCell::setProgress(float progress) {
    // One task runs at a time, so a report to any other row is meant for the task that it showed before.
    if (task_->status() == Status::Running)
        takeProgress(progress, false);
}

void RVMutiItemsUploadTableViewCell::didGotNewProgress(float progress, int taskTag) {
    if (taskTag == tag())
        takeProgress(progress, task_->method() != sharekit::Method::ResumeUpload);
}

void RVMutiItemsUploadTableViewCell::takeProgress(double progress, bool mayReachEnd) {
    const double sent = task_->method() == sharekit::Method::ResumeUpload ? resumingPrecent_ : 0;
    showPercent(std::min(std::lerp(sent, 1.0, progress), mayReachEnd ? 1.0 : kAllButDone));
    share::progress::store(tag(), currentPrecent_);
}

void RVMutiItemsUploadTableViewCell::showPercent(double fraction) {
    currentPrecent_ = fraction;
    progressLabel_->setText(QString::number(fraction * 100, 'f', 1) + '%');
}

void RVMutiItemsUploadTableViewCell::didEnterBackground() {
    if (!task_ || !task_->sharer()->isSupportResumableUpload())
        return;
    resumingPrecent_ = currentPrecent_;
    base::UserDefaults::standard().synchronize();
}
