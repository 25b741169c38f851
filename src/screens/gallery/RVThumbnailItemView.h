#pragma once

#include "library/RVGalleryItemDataSource.h"
#include "platform/base/Timer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"

/// Posted, without a sender, whenever a thumbnail begins and ends a wait.
inline const QString kGalleryThumbLoadStart = QStringLiteral("GalleryThumbLoadStart");
inline const QString kGalleryThumbLoadStop = QStringLiteral("GalleryThumbLoadStop");

class RVThumbnailItemView;

class RVThumbnailItemViewDelegate {
public:
    virtual ~RVThumbnailItemViewDelegate() = default;
    /// In select mode the view has toggled its check mark already.
    virtual void itemDidTouched(RVThumbnailItemView& item) = 0;
};

/// One square of the grid: an item's thumbnail with its marks, or a placeholder while it waits for that.
class RVThumbnailItemView : public ui::View, public RVImageAsynLoadTaskDelegate {
public:
    RVThumbnailItemView(const QRectF& frame, bool smallMode);

    void setDelegate(Weak<RVThumbnailItemViewDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Another source empties the view.
    void setDataSource(const Weak<RVGalleryItemDataSource>& source);
    /// Shows a cached thumbnail at once. Any other is asked for a moment later, so that rows which merely fly past
    /// ask for nothing.
    void loadCellWithTBID(int index);
    void resetContent();

    /// -1 while it is empty.
    int tbIndex() const { return tbIndex_; }
    /// The item's internal id in the data source.
    int thumbDBID() const { return thumbDBID_; }
    /// Null until the thumbnail is there, and for a picture of the photo library.
    const std::shared_ptr<RVAPVInfo>& apvInfo() const { return apvInfo_; }
    /// Waiting for the thumbnail, or for the item to be processed. It takes no taps meanwhile.
    bool inLoading() const { return inLoading_; }

    void setSelectMode(bool selecting) { selectMode_ = selecting; }
    bool bSelect() const { return bSelect_; }
    void setBSelect(bool selected);

    void touchesEnded(const ui::Touches& touches) override;
    void taskDidFinished(const std::shared_ptr<RVImageAsynLoadTask>& task) override;
    void taskDidCanceled(const std::shared_ptr<RVImageAsynLoadTask>& task) override;

private:
    void startLoadTask();
    void requestThumb();
    void checkLoadStatus();
    bool showCachedThumb();
    void updateImage(const RVImageAsynLoadTask& task);
    void showPicture(const image::Image& picture, const RVAPVInfo* record);
    void showProcessing(bool processing);
    void setInLoading(bool loading);

    Weak<RVGalleryItemDataSource> dataSource_;
    Weak<RVThumbnailItemViewDelegate> delegate_;
    int tbIndex_ = -1;
    int thumbDBID_ = -1;
    std::shared_ptr<RVAPVInfo> apvInfo_;
    QString thumbURL_;
    int failures_ = 0;
    bool inLoading_ = false;
    bool selectMode_ = false;
    bool bSelect_ = false;
    /// First the delay before the request, then the check on it.
    base::Timer loadTimer_{this};

    std::shared_ptr<ui::ImageView> imageIV_;
    std::shared_ptr<ui::ImageView> savedMarkIV_;
    std::shared_ptr<ui::ImageView> checkIV_;
    std::shared_ptr<ui::ImageView> frontIV_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Spinner> processingSpinner_;
};
