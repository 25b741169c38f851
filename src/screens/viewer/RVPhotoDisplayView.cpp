#include "screens/viewer/RVPhotoDisplayView.h"

#include "library/RVAPVInfo.h"
#include "platform/base/Dispatch.h"
#include "platform/image/Codec.h"
#include "platform/ui/Window.h"

namespace {

base::OperationQueue& decoder() {
    static base::OperationQueue queue(2);
    return queue;
}

void cancel(std::shared_ptr<base::Operation>& job) {
    if (const auto running = std::exchange(job, nullptr))
        running->cancel();
}

}  // namespace

RVPhotoDisplayView::RVPhotoDisplayView(const RVAPVInfo& record) : path_(record.filePath()) {
    const auto pixels = image::pixelSizeOfFile(path_);
    setFrameSize(pixels ? QSizeF(*pixels) : record.deminsions().expandedTo({1, 1}));
    thumbImg_ = image::Image::fromData(record.optimizedThumbnailData());
    if (pixels && thumbImg_) {
        showBestPicture();
        return;
    }
    // The thumbnail is the photo's square middle, which is just where fitting puts it.
    setContentMode(ui::ContentMode::AspectFit);
    setImage(image::Image::fromData(record.thumbnailData()));
    const int side = qCeil(ui::kScreenSize.height() * ui::screenScale());
    previewJob_ = decode({side, side}, &RVPhotoDisplayView::takePreview);
}

RVPhotoDisplayView::~RVPhotoDisplayView() {
    cancel(previewJob_);
    cancel(realJob_);
}

RVPhotoDisplayView::Job RVPhotoDisplayView::decode(QSize fitInside, Taker take) {
    return decoder().add([self = Weak<RVPhotoDisplayView>(this), path = path_, fitInside, take] {
        base::post(
            [self, take, picture = image::Image::fromFile(path, fitInside).upright()] { self.notify(take, picture); });
    });
}

void RVPhotoDisplayView::takePreview(const image::Image& picture) {
    thumbImg_ = picture;
    showBestPicture();
    if (!picture)
        unreadable();
}

void RVPhotoDisplayView::loadRealImg() {
    if (!realJob_ && thumbImg_.pixelSize() != size().toSize())
        realJob_ = decode({}, &RVPhotoDisplayView::takeRealImg);
}

void RVPhotoDisplayView::takeRealImg(const image::Image& picture) {
    if (!realJob_ || !picture)
        return;
    realImg_ = picture;
    showBestPicture();
}

void RVPhotoDisplayView::unLoadRealImg() {
    cancel(realJob_);
    if (std::exchange(realImg_, {}))
        showBestPicture();
}

void RVPhotoDisplayView::setShownScale(double scale) {
    shownScale_ = scale;
    if (realImg_)
        showBestPicture();
}

void RVPhotoDisplayView::showBestPicture() {
    const bool previewServes = thumbImg_.pixelSize().width() + 1 >= width() * shownScale_ * ui::screenScale();
    setContentMode(ui::ContentMode::ScaleToFill);
    setImage(realImg_ && !previewServes ? realImg_ : thumbImg_);
}
