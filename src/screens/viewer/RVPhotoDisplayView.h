#pragma once

#include "platform/base/OperationQueue.h"
#include "platform/base/Signal.h"
#include "platform/ui/ImageView.h"

class RVAPVInfo;

/// A photo, one point to a pixel. Files are decoded in the background: first a preview of the screen's size, for
/// which the thumbnail stands in, and the full picture only on demand.
class RVPhotoDisplayView : public ui::ImageView {
public:
    explicit RVPhotoDisplayView(const RVAPVInfo& record);
    ~RVPhotoDisplayView() override;

    void loadRealImg();
    void unLoadRealImg();
    const image::Image& realImg() const { return realImg_; }
    /// The full picture is drawn only where the zoom would show that the preview is coarser.
    void setShownScale(double scale);

    /// The file has turned out to hold no picture.
    base::Signal<> unreadable;

private:
    using Job = std::shared_ptr<base::Operation>;
    using Taker = void (RVPhotoDisplayView::*)(const image::Image&);

    Job decode(QSize fitInside, Taker take);
    void takePreview(const image::Image& picture);
    void takeRealImg(const image::Image& picture);
    void showBestPicture();

    QString path_;
    image::Image thumbImg_;
    image::Image realImg_;
    double shownScale_ = 0;
    Job previewJob_;
    Job realJob_;
};
