#include "screens/share/upload/RVOneTapUploadView.h"

#include "common/ImageTools.h"
#include "platform/base/NotificationCenter.h"
#include "screens/share/Tasks.h"
#include "screens/share/upload/UploadParams.h"
#include "screens/share/widgets/Overlay.h"
#include "sharekit/RVKSharer.h"

namespace {

using Row = RVMutiItemsUploadTableViewCell;

constexpr int kTaskTag = 100;
constexpr double kSlideDuration = 0.3;
/// The sheet's picture has a shadow below it.
constexpr QMarginsF kBackgroundOverhang{0, 2, 0, 11};

RVKShareService& service() {
    return RVKShareService::shareService();
}

}  // namespace

RVOneTapUploadView::RVOneTapUploadView(const std::shared_ptr<RVKSharer>& account, const RVKUploadItem& item)
    : task_(share::makeUploadTask(account, share::paramsForShare(*account), item)), sheet_(add<View>()),
      sheetBackground_(sheet_->add<ui::ImageView>(rvImageNamed("RVKSend_MainBG.png").stretchable(10, 40))),
      titleBackground_(sheet_->add<ui::ImageView>(rvImageNamed("RVKSend_TitleBG.png").stretchable(0, 10))),
      titleLabel_(sheet_->add<ui::Label>(QRectF(), account->sharerName() + " : " + account->userName())),
      exitBtn_(sheet_->add<share::ExitButton>()), row_(sheet_->add<Row>(Row::Panel::OneTap)) {
    task_->setTag(kTaskTag);
    titleLabel_->setFont(ui::font(16));
    exitBtn_->onTap(this, [this] { dismiss(); });
    row_->setDelegate(this);
    row_->setTask(task_, item.thumbnailImage());

    base::notifications().addObserver(this, ui::kWillResignActive, [this] {
        if (service().isBusy())
            backgroundTask_.emplace();
    });
    base::notifications().addObserver(this, ui::kDidBecomeActive, [this] { refreshTaskStatus(); });
}

void RVOneTapUploadView::layoutSubviews() {
    if (willDismiss_)
        return;
    const bool portrait = width() < height();
    const double barHeight = portrait ? 44 : 32;
    sheet_->setFrame({0, 0, width(), barHeight + Row::kHeight});
    sheetBackground_->setFrame(sheet_->bounds() + kBackgroundOverhang);
    titleBackground_->setFrame({0, 0, width(), barHeight});
    titleLabel_->setFrame({10, 0, 300, barHeight});
    const double exitWidth = exitBtn_->width();
    exitBtn_->setFrame(portrait ? QRectF(width() - 10 - exitWidth, 9, exitWidth, 26)
                                : QRectF(width() - 5 - exitWidth, 4, exitWidth, 24));
    row_->setFrame({0, barHeight, width(), Row::kHeight});
}

void RVOneTapUploadView::show() {
    service().cleanTasks();
    service().setDelegate(this);
    service().addTask(task_);

    share::coverWindow(retained(this));
    sheet_->setTransform(QTransform::fromTranslate(0, -sheet_->height()));
    ui::animate(
        kSlideDuration,
        [this] {
            setBackgroundColor({0, 0, 0, 128});
            sheet_->setTransform({});
        },
        base::tied(this, [this](bool) { startUpload(); }));
}

void RVOneTapUploadView::startUpload() {
    service().setServiceEnabled(true);
    share::postDoTask();
}

void RVOneTapUploadView::didTapActionBtn(Row&) {
    share::actOnTask(*task_);
    refreshTaskStatus();
}

void RVOneTapUploadView::refreshTaskStatus() {
    if (willDismiss_)
        return;
    row_->updateTaskStatus();
    exitBtn_->setDone(service().isFinishQueue());
    if (exitBtn_->isDone() || ui::Application::instance().isActive())
        backgroundTask_.reset();
}

void RVOneTapUploadView::dismiss() {
    willDismiss_ = true;
    sheet_->setUserInteractionEnabled(false);
    service().cleanTasks();
    share::endUploads(*task_->sharer());
    ui::animate(
        kSlideDuration,
        [this] {
            setBackgroundColor(Qt::transparent);
            sheet_->setTransform(QTransform::fromTranslate(0, -sheetBackground_->height()));
        },
        base::tied(this, [this](bool) { removeFromSuperview(); }));
}
