#pragma once

#include "platform/ui/Button.h"

class RVKShareImagesView;
class RVKUploadItem;

class RVKShareImagesViewDelegate {
public:
    virtual ~RVKShareImagesViewDelegate() = default;
    /// The picture or its button was tapped.
    virtual void shareImagesViewPreviewButtonDidClicked(RVKShareImagesView&) = 0;
};

/// Stands for the items to share: the newest thumbnail on a pile of prints, and their number.
class RVKShareImagesView : public ui::View {
public:
    explicit RVKShareImagesView(const QRectF& frame);

    void setDelegate(Weak<RVKShareImagesViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void setImagesArray(const std::vector<image::Image>& thumbnails);

private:
    void previewButtonDidClicked();
    void showCount(std::size_t count);

    Weak<RVKShareImagesViewDelegate> delegate_;
    std::shared_ptr<ui::ImageView> overlayBackImageView_;
    std::shared_ptr<ui::ImageView> contentImageView_;
    std::shared_ptr<ui::ImageView> attachImageView_;
    std::shared_ptr<ui::ImageView> countImageView_;
    std::shared_ptr<ui::Label> countLabel_;
    std::shared_ptr<ui::Button> previewButton_;
};

namespace share {

/// A placeholder for an item that has none.
image::Image thumbnailOf(const RVKUploadItem& item);

}  // namespace share
