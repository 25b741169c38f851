#include "screens/gallery/RVThumbnailItemView.h"

#include "common/ImageTools.h"
#include "common/StringTools.h"
#include "library/MediaProbe.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVGalleryController.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Palette.h"
#include "platform/ui/Font.h"

namespace {

constexpr double kLoadDelay = 0.1;
constexpr double kCheckDelay = 2;
constexpr int kMostAttempts = 3;

/// The marks' sides, and how far their corners lie from the thumbnail's bottom right one.
struct MarkLayout {
    double savedSide, savedInset;
    double checkSide, checkInset;
    double videoSide, videoInset;
    double labelGap, fontSize;
};

constexpr MarkLayout kNormalMarks{28, 30, 27, 36, 20, 20, 5, 15};
constexpr MarkLayout kSmallMarks{14, 16, 17, 22, 14, 14, 3, 10};

}  // namespace

RVThumbnailItemView::RVThumbnailItemView(const QRectF& frame, bool smallMode) : View(frame) {
    setExclusiveTouch(true);
    add<ui::ImageView>(bounds().adjusted(-2, -2, 3, 3), rvImageNamed("galleryThumbShadow.png").stretchable(2, 2));
    imageIV_ = add<ui::ImageView>(bounds());
    imageIV_->setContentMode(ui::ContentMode::AspectFill);
    imageIV_->setClipsToBounds(true);

    const MarkLayout& marks = smallMode ? kSmallMarks : kNormalMarks;
    const auto addMark = [this](const QString& name, double x, double inset, double side) {
        return imageIV_->add<ui::ImageView>(QRectF(x, height() - inset, side, side), rvImageNamed(name));
    };
    savedMarkIV_ = addMark("savedMark.png", width() - marks.savedInset, marks.savedInset, marks.savedSide);
    checkIV_ = addMark("checkIcon.png", width() - marks.checkInset, marks.checkInset, marks.checkSide);
    frontIV_ = addMark("videoLogo.png", 2, marks.videoInset, marks.videoSide);

    const QRectF logo = frontIV_->frame();
    timeLabel_ = imageIV_->add<ui::Label>(
        QRectF(logo.right(), logo.center().y() - 11, savedMarkIV_->frame().left() - logo.right() - marks.labelGap, 20));
    timeLabel_->setFont(ui::font(marks.fontSize));
    timeLabel_->setTextShadow(Qt::black, {1, 1});

    setBSelect(false);
    resetContent();
    base::notifications().addObserver(this, kFinishReloadItemThumb, [this](const base::Notification& reloaded) {
        if (apvInfo_ && apvInfo_->itemID() == reloaded.userInfo[kFinishReloadItemThumbID].toInt())
            showCachedThumb();
    });
}

void RVThumbnailItemView::setDataSource(const Weak<RVGalleryItemDataSource>& source) {
    if (std::exchange(dataSource_, source) != source)
        resetContent();
}

void RVThumbnailItemView::resetContent() {
    loadTimer_.stop();
    setInLoading(false);
    showProcessing(false);
    showPicture(library::placeholderThumbnail(), nullptr);
    tbIndex_ = thumbDBID_ = -1;
    thumbURL_.clear();
    apvInfo_ = nullptr;
    failures_ = 0;
}

void RVThumbnailItemView::loadCellWithTBID(int index) {
    if (index == tbIndex_ || !dataSource_)
        return;
    resetContent();
    setBSelect(false);
    tbIndex_ = index;
    thumbDBID_ = dataSource_->itemInternalIDWithIndex(index);
    if (showCachedThumb())
        return;
    setInLoading(true);
    loadTimer_.start(kLoadDelay, [this] { startLoadTask(); });
}

void RVThumbnailItemView::startLoadTask() {
    loadTimer_.start(kCheckDelay, [this] { checkLoadStatus(); });
    requestThumb();
}

void RVThumbnailItemView::requestThumb() {
    const auto task = dataSource_ ? dataSource_->loadThumbAsynchronous(thumbDBID_, this) : nullptr;
    if (!task) {
        setInLoading(false);
        return;
    }
    thumbURL_ = task->imageURLStr();
    if (task->isSucceed())
        updateImage(*task);
}

void RVThumbnailItemView::checkLoadStatus() {
    if (!showCachedThumb() && inLoading_)
        requestThumb();
}

void RVThumbnailItemView::taskDidFinished(const std::shared_ptr<RVImageAsynLoadTask>& task) {
    if (task->imageURLStr() != thumbURL_)
        return;
    if (task->isSucceed())
        updateImage(*task);
    else if (++failures_ < kMostAttempts)
        requestThumb();
    else
        setInLoading(false);
}

void RVThumbnailItemView::taskDidCanceled(const std::shared_ptr<RVImageAsynLoadTask>& task) {
    if (task->imageURLStr() == thumbURL_)
        setInLoading(false);
}

bool RVThumbnailItemView::showCachedThumb() {
    const auto task = dataSource_ ? dataSource_->getCachedThumb(thumbDBID_) : nullptr;
    if (!task || !task->isSucceed())
        return false;
    updateImage(*task);
    return true;
}

void RVThumbnailItemView::updateImage(const RVImageAsynLoadTask& task) {
    loadTimer_.stop();
    apvInfo_ = task.getExtraDataWithClass<RVAPVInfo>();
    const bool processing = apvInfo_ && RVAsynPhotoObserver::instance().isItemStillInProcessing(apvInfo_->itemID());
    showProcessing(processing);
    setInLoading(processing);
    if (processing)
        showPicture(library::placeholderThumbnail(), nullptr);
    else
        showPicture(task.image(), apvInfo_.get());
}

void RVThumbnailItemView::showPicture(const image::Image& picture, const RVAPVInfo* record) {
    imageIV_->setImage(picture);
    savedMarkIV_->setHidden(!record || !record->savedToCameraRoll());
    const bool isVideo = record && record->type() == RVAPVInfo::Type::Video;
    frontIV_->setHidden(!isVideo);
    timeLabel_->setHidden(!isVideo);
    if (isVideo)
        timeLabel_->setText(common::durationText(record->duration()));
}

void RVThumbnailItemView::showProcessing(bool processing) {
    if (processing && !processingSpinner_) {
        processingSpinner_ = add<ui::Spinner>();
        processingSpinner_->setCenter({width() - 20, height() - 20});
    }
    if (processing)
        processingSpinner_->start();
    else if (processingSpinner_)
        processingSpinner_->stop();
}

void RVThumbnailItemView::setInLoading(bool loading) {
    if (std::exchange(inLoading_, loading) != loading)
        base::notifications().post(loading ? kGalleryThumbLoadStart : kGalleryThumbLoadStop);
}

void RVThumbnailItemView::setBSelect(bool selected) {
    constexpr double kOutline = 3;
    bSelect_ = selected;
    const bool marked = selectMode_ && selected;
    checkIV_->setHidden(!marked);
    imageIV_->setBorder(marked ? kOutline : 0, palette::kAccent);
}

void RVThumbnailItemView::touchesEnded(const ui::Touches&) {
    if (inLoading_ || tbIndex_ < 0)
        return;
    if (selectMode_)
        setBSelect(!bSelect_);
    delegate_.notify(&RVThumbnailItemViewDelegate::itemDidTouched, *this);
}
