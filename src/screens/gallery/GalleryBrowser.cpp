#include "screens/gallery/GalleryBrowser.h"

#include "common/ImageTools.h"
#include "controls/RVActivityIndicator.h"
#include "controls/RVSegmentedControl.h"
#include "frame/RVConfiguration.h"
#include "library/RVGalleryController.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "screens/gallery/CameraRoll.h"
#include "screens/gallery/RVNoFileView.h"
#include "screens/gallery/RVThumbnailView.h"

namespace gallery {
namespace {

constexpr double kSourceBarHeight = 40;
constexpr unsigned kCentred = ui::kFlexibleLeftMargin | ui::kFlexibleRightMargin;

}  // namespace

GalleryBrowser::GalleryBrowser(const QRectF& frame, std::shared_ptr<RVGalleryController> items,
                               Weak<EditViewDelegate> editDelegate, std::shared_ptr<library::Selection> selection)
    : View(frame), items_(std::move(items)), cameraRoll_(std::make_shared<CameraRoll>()) {
    setContents(rvImageNamed("landscape.png"));
    thumbView_ = add<RVThumbnailView>(bounds(), std::move(editDelegate), std::move(selection));
    noFileView_ = add<RVNoFileView>(bounds());
    addAccessNotice();
    addSourceBar();

    cameraRoll_->scanned.connect(this, [this] { cameraRollInfoChanged(); });
    base::notifications().addObserver(this, device::kPhotoLibraryChanged, [this] { reloadCR(); });
    base::notifications().addObserver(this, ui::kDidEnterBackground, [this] { cameraRoll_->markStale(); });
    base::notifications().addObserver(this, ui::kDidBecomeActive, [this] { applicationCameBack(); });
}

void GalleryBrowser::addSourceBar() {
    sourceSelectBar_ = add<ui::View>(QRectF(0, 0, width(), kSourceBarHeight));
    sourceSelectBar_->setContents(rvImageNamed("landscape.png"));
    sourceSelectBar_->setAutoresizing(ui::kFlexibleWidth);
    sourceSegmentedControl_ = sourceSelectBar_->add<RVSegmentedControl>(
        QStringList{localized("Gallery"), localized("Camera Roll")}, QSizeF(100, 30));
    sourceSegmentedControl_->setSubItemsTitleFont(ui::boldFont(14));
    sourceSegmentedControl_->setSubItemsTitleColor(Qt::gray);
    sourceSegmentedControl_->setCenter(sourceSelectBar_->bounds().center());
    sourceSegmentedControl_->setAutoresizing(kCentred);
    sourceSegmentedControl_->on(ui::Control::kValueChanged, this, [this] { selectSourceChanged(); });
}

void GalleryBrowser::addAccessNotice() {
    accessNotice_ = add<ui::View>(bounds());
    accessNotice_->setContents(rvImageNamed("landscape.png"));
    accessNotice_->setAutoresizing(ui::kFlexibleSize);
    accessNotice_->setHidden(true);
    const auto picture =
        accessNotice_->add<ui::ImageView>(QRectF(width() / 2 - 120, 300, 240, 240), rvImageNamed("nofiles.png"));
    picture->setAutoresizing(kCentred);
    const auto label = accessNotice_->add<ui::Label>(
        QRectF(0, 0, 400, 300),
        localized("Please give Glimmora™ permission to access your photos in Settings -> Privacy -> Photos"));
    label->setFont(ui::boldFont(20));
    label->setAlignment(Qt::AlignHCenter);
    label->setNumberOfLines(0);
    label->setCenter({width() / 2, picture->frame().bottom() + 100});
    label->setAutoresizing(kCentred);
}

RVCRController* GalleryBrowser::crController() const {
    return cameraRoll_->controller().get();
}

QRectF GalleryBrowser::gridFrame() const {
    return bounds().adjusted(0, sourceSelectBar_->isHidden() ? 0 : kSourceBarHeight, 0, 0);
}

void GalleryBrowser::layoutSubviews() {
    thumbView_->setFrame(gridFrame());
    noFileView_->setFrame(gridFrame());
}

void GalleryBrowser::update(const StateTraits& traits, bool afresh) {
    const int curIndex = RVConfiguration::instance().galleryConfiguration.curIndex;
    sourceSelectBar_->setHidden(!traits.picksPhotos);
    thumbView_->setSelectMode(traits.selectMode);
    layoutSubviews();
    updateThumbDataSource();
    thumbView_->setCurIndex(curIndex);
    if (afresh)
        thumbView_->adjustUI();
}

void GalleryBrowser::updateThumbDataSource() {
    const bool own = source_ == RVGallerySource::Gallery;
    thumbView_->setDataSource(own ? static_cast<RVGalleryItemDataSource*>(items_.get()) : crController());
    thumbView_->setShowTimeLabel(own);
    if (!own && cameraRoll_->refresh())
        thumbView_->startIndicatorAnim();
    thumbView_->update();
    noFileView_->setHidden(!own || items_->itemCount() > 0);
    if (own)
        accessNotice_->setHidden(true);
}

void GalleryBrowser::showCameraRoll() {
    sourceSegmentedControl_->setCurIndex(1, false);
}

void GalleryBrowser::selectSourceChanged() {
    const QPointF offset = std::exchange(otherOffset_, thumbView_->getCurOffset());
    source_ = sourceSegmentedControl_->curIndex() == 0 ? RVGallerySource::Gallery : RVGallerySource::CameraRoll;
    updateThumbDataSource();
    thumbView_->setCurOffset(offset);
    sourceChanged(source_);
}

void GalleryBrowser::cameraRollInfoChanged() {
    if (source_ != RVGallerySource::CameraRoll)
        return;
    thumbView_->stopIndicatorAnim();
    const bool failed = crController()->lastError().has_value();
    accessNotice_->setHidden(!failed);
    if (failed)
        return;
    const QPointF offset = thumbView_->getCurOffset();
    thumbView_->setDataSource(crController());
    thumbView_->update();
    if (std::exchange(needShowSavedPhotoEnd_, false))
        thumbView_->scrollToBottom();
    else
        thumbView_->setCurOffset(offset);
}

void GalleryBrowser::reloadCR() {
    if (!crController())
        return;
    cameraRoll_->markStale();
    if (source_ != RVGallerySource::CameraRoll)
        return;
    RVActivityIndicator::currentIndicator().displayActivity();
    cameraRoll_->refresh();
    RVActivityIndicator::currentIndicator().hideAfterDelay();
}

void GalleryBrowser::applicationCameBack() {
    if (crController() && cameraRoll_->isStale())
        cameraRoll_->refresh();
}

void GalleryBrowser::showAlbumPicker() {
    if (!albumPicker_) {
        albumPicker_ = std::make_shared<RVAlbumPicker>(bounds());
        albumPicker_->setAutoresizing(ui::kFlexibleSize);
        albumPicker_->setDelegate(this);
        addSubview(albumPicker_);
    }
    albumPicker_->setHidden(false);
}

void GalleryBrowser::rvAlbumPickerDidSelectAlbum(RVAlbumPicker& picker, const device::Album& album) {
    picker.setHidden(true);
    if (!crController())
        return;
    crController()->setCurAssetsGroup(album);
    showCameraRoll();
    updateThumbDataSource();
}

}  // namespace gallery
