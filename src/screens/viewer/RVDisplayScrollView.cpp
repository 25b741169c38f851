#include "screens/viewer/RVDisplayScrollView.h"

#include "common/ImageTools.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "screens/viewer/RVSonoprintDisplayView.h"
#include "screens/viewer/RVVideoDisplayView.h"

using library::MediaType;

namespace {

constexpr int kPanoramaPhotoType = 4;

}  // namespace

RVDisplayScrollView::RVDisplayScrollView(Weak<RVDisplayScrollViewDelegate> displayVC)
    : displayVC_(std::move(displayVC)), placeholder_(add<ui::ImageView>(rvImageNamed("unreadableItem.png"))),
      inProcessingIndicator_(add<ui::Spinner>(ui::Spinner::Size::Large)) {
    setShowsScrollIndicators(false);
    setDelegate(this);
}

MediaType RVDisplayScrollView::type() const {
    return apvInfo_ ? apvInfo_->type() : MediaType::Any;
}

bool RVDisplayScrollView::isProcessing() const {
    return RVAsynPhotoObserver::instance().isItemStillInProcessing(itemID_);
}

RVPhotoDisplayView* RVDisplayScrollView::photoView() const {
    return dynamic_cast<RVPhotoDisplayView*>(displayView_.get());
}

RVVideoDisplayView* RVDisplayScrollView::videoView() const {
    return dynamic_cast<RVVideoDisplayView*>(displayView_.get());
}

viewer::Playable* RVDisplayScrollView::playable() const {
    return dynamic_cast<viewer::Playable*>(displayView_.get());
}

void RVDisplayScrollView::display(int itemID) {
    itemID_ = itemID;
    apvInfo_ = RVAPVInfo::apvInfoWithItemID(itemID);
    placeholder_->setHidden(true);
    if (isProcessing())
        inProcessingIndicator_->start();
    else
        inProcessingIndicator_->stop();

    switch (type()) {
    case MediaType::Photo: displayPhoto(std::make_shared<RVPhotoDisplayView>(*apvInfo_)); break;
    case MediaType::Sonoprint: displayPhoto(std::make_shared<RVSonoprintDisplayView>(*apvInfo_)); break;
    case MediaType::Video: displayVideo(); break;
    default: setDisplayView(nullptr); showPlaceholder();
    }
}

void RVDisplayScrollView::displayPhoto(std::shared_ptr<RVPhotoDisplayView> photo) {
    photo->unreadable.connect(this, [this] { showPlaceholder(); });
    setDisplayView(std::move(photo));
}

void RVDisplayScrollView::displayVideo() {
    const auto video = std::make_shared<RVVideoDisplayView>(QRectF({}, size()), apvInfo_);
    video->unreadable.connect(this, [this] { showPlaceholder(); });
    video->progressChanged.connect(
        this, [this] { displayVC_.notify(&RVDisplayScrollViewDelegate::pageProgressDidChange, *this); });
    setDisplayView(video);
    video->genThumbnail();
}

void RVDisplayScrollView::setDisplayView(std::shared_ptr<ui::View> view) {
    if (const auto old = std::exchange(displayView_, std::move(view)))
        old->removeFromSuperview();
    if (displayView_)
        insertSubview(displayView_, 0);
    if (viewer::Playable* content = playable()) {
        content->playStatusChanged.connect(
            this, [this] { displayVC_.notify(&RVDisplayScrollViewDelegate::pagePlayStatusDidChange, *this); });
    }
    refit(frame());
}

// An item that is being processed just has no file yet.
void RVDisplayScrollView::showPlaceholder() {
    placeholder_->setHidden(isProcessing());
}

void RVDisplayScrollView::refit(const QRectF& frame) {
    setFrame(frame);
    const RVPhotoDisplayView* photo = photoView();
    limits_ = photo ? viewer::zoomLimitsFor(size(), photo->size(), apvInfo_->apvPhotoType() == kPanoramaPhotoType)
                    : viewer::ZoomLimits();
    setZoomRange(limits_.minimum, limits_.maximum);
    if (photo)
        setZoomScale(limits_.minimum);
    else
        setContentSize(size());
    setContentOffset({0, 0});
    layoutSubviews();
}

void RVDisplayScrollView::layoutSubviews() {
    if (photoView())
        displayView_->setCenter(QRectF({}, displayView_->frame().size().expandedTo(size())).center());
    else if (displayView_)
        displayView_->setFrame({{}, size()});
    placeholder_->setCenter(bounds().center());
    inProcessingIndicator_->setCenter(bounds().center());
}

ui::View* RVDisplayScrollView::viewForZooming(ui::ScrollView&) {
    return photoView();
}

void RVDisplayScrollView::scrollViewDidZoom(ui::ScrollView&) {
    photoView()->setShownScale(zoomScale());
}

void RVDisplayScrollView::loadRealImg() {
    if (RVPhotoDisplayView* photo = photoView())
        photo->loadRealImg();
}

void RVDisplayScrollView::unLoadRealImg() {
    if (RVPhotoDisplayView* photo = photoView())
        photo->unLoadRealImg();
}

void RVDisplayScrollView::stop() {
    if (viewer::Playable* content = playable())
        content->stop();
}

void RVDisplayScrollView::touchesBegan(const ui::Touches& touches) {
    ScrollView::touchesBegan(touches);
    if (touches.front()->tapCount > 1)
        singleTap_.stop();
}

void RVDisplayScrollView::touchesEnded(const ui::Touches& touches) {
    ScrollView::touchesEnded(touches);
    const int taps = touches.front()->tapCount;
    if (taps > 1) {
        setZoomScale(limits_.afterDoubleTap(zoomScale()), true);
    } else if (taps == 1) {
        singleTap_.start(ui::kMultiTapInterval,
                         [this] { displayVC_.notify(&RVDisplayScrollViewDelegate::pageWasTapped, *this); });
    }
}
