#pragma once

#include "platform/ui/TableCell.h"
#include "sharekit/RVKShareTask.h"

class RVMutiItemsUploadTableViewCell;

class RVMutiItemsUploadTableViewCellDelegate {
public:
    virtual ~RVMutiItemsUploadTableViewCellDelegate() = default;
    /// See share::actOnTask().
    virtual void didTapActionBtn(RVMutiItemsUploadTableViewCell&) {}
};

/// One item on its way to one account: its state, its progress, its link and a button that suits the state.
class RVMutiItemsUploadTableViewCell : public ui::TableCell, public RVKYouKuProgressDelegate {
public:
    static inline const QString kIdentifier = QStringLiteral("UploadViewTableViewCell");
    static constexpr double kHeight = 50;

    /// Decides the names of the usage events.
    enum class Panel { OneTap, MultiNetwork };

    explicit RVMutiItemsUploadTableViewCell(Panel panel);

    void setDelegate(Weak<RVMutiItemsUploadTableViewCellDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<RVKShareTask>& task() const { return task_; }
    /// Takes the task's tag and its stored progress, follows that from now on, and shows its state.
    void setTask(std::shared_ptr<RVKShareTask> task, const image::Image& thumbnail);
    /// To be called after every change of the task's state. An upload's end is logged when it is first shown.
    void updateTaskStatus();

    void setProgress(float progress) override;
    void didGotNewProgress(float progress, int taskTag) override;

private:
    void layoutSubviews() override;
    void showState(const QString& text, const QString& icon, const QString& action);
    void showPercent(double fraction);
    void takeProgress(double progress, bool mayReachEnd);
    void logOutcome() const;
    void didEnterBackground();

    Panel panel_;
    Weak<RVMutiItemsUploadTableViewCellDelegate> delegate_;
    std::shared_ptr<RVKShareTask> task_;
    RVKShareTask::Status shownStatus_ = RVKShareTask::Status::Ready;
    double currentPrecent_ = 0;
    /// What had been sent when a resumable upload was interrupted.
    double resumingPrecent_ = 0;

    std::shared_ptr<ui::ImageView> flagImageView_;
    std::shared_ptr<ui::ImageView> smallImage_;
    std::shared_ptr<ui::Label> statusLabel_;
    std::shared_ptr<ui::Label> imgURLLabel_;
    std::shared_ptr<ui::Control> openURLBtn_;
    std::shared_ptr<ui::Label> progressLabel_;
    std::shared_ptr<ui::Button> actionBtn_;
};
