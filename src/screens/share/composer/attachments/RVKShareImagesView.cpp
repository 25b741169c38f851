#include "screens/share/composer/attachments/RVKShareImagesView.h"

#include "common/ImageTools.h"
#include "library/RVKUploadItem.h"
#include "platform/ui/Gestures.h"

namespace {

constexpr double kBadgeSide = 23;
// The count's line within the badge: 5 points below its top and 13 high, so it stands in the badge's middle.
constexpr double kCountLeft = 4.5;
constexpr double kCountTop = 5;
constexpr double kCountHeight = 13;
constexpr double kBadgeGrowthPerCharacter = 8;
constexpr std::size_t kLargestCount = 99;
constexpr double kButtonSide = 30;

}  // namespace

image::Image share::thumbnailOf(const RVKUploadItem& item) {
    const image::Image thumbnail = item.thumbnailImage();
    return thumbnail.isNull() ? rvImageNamed("NoThumbnail.png") : thumbnail;
}

RVKShareImagesView::RVKShareImagesView(const QRectF& frame)
    : View(frame), overlayBackImageView_(add<ui::ImageView>(bounds(), rvImageNamed("SinglePhotoBG.png"))),
      contentImageView_(add<ui::ImageView>(QRectF(10, 11, width() - 28, height() - 27))),
      attachImageView_(add<ui::ImageView>(QRectF(-2, 38, 25, 20), rvImageNamed("AttachIcon.png"))),
      countImageView_(add<ui::ImageView>(rvImageNamed("Indicator.png").stretchable(11, 0))),
      countLabel_(countImageView_->add<ui::Label>()), previewButton_(add<ui::Button>()) {
    contentImageView_->setContentMode(ui::ContentMode::AspectFill);
    contentImageView_->setClipsToBounds(true);
    contentImageView_->setUserInteractionEnabled(true);
    contentImageView_->addGesture<ui::TapGesture>(this, [this](ui::TapGesture&) { previewButtonDidClicked(); });
    countLabel_->setFont(ui::font(14));
    countLabel_->setAlignment(Qt::AlignHCenter);
    previewButton_->setImage(rvImageNamed("AddMore.png"));
    previewButton_->onTap(this, [this] { previewButtonDidClicked(); });
    setImagesArray({});
}

void RVKShareImagesView::previewButtonDidClicked() {
    delegate_.notify(&RVKShareImagesViewDelegate::shareImagesViewPreviewButtonDidClicked, *this);
}

void RVKShareImagesView::setImagesArray(const std::vector<image::Image>& thumbnails) {
    const std::size_t count = thumbnails.size();
    countImageView_->setHidden(count == 0);
    contentImageView_->setImage(count == 0 ? rvImageNamed("NOfileBG.png") : thumbnails.back());
    if (count == 0)
        return;

    const std::array piles{"SinglePhotoBG.png", "DoublePhotoBG.png", "MultiPhotoBG.png"};
    overlayBackImageView_->setImage(rvImageNamed(piles[std::min(count, piles.size()) - 1]));
    contentImageView_->setOrigin(count < piles.size() ? QPointF(10, 11) : QPointF(15, 16));
    const QPointF corner = contentImageView_->frame().bottomRight();
    previewButton_->setFrame({corner.x() - kButtonSide, corner.y() - kButtonSide, kButtonSide, kButtonSide});
    showCount(count);
}

void RVKShareImagesView::showCount(std::size_t count) {
    const QString text = count > kLargestCount ? "99+" : QString::number(count);
    const double badgeWidth = kBadgeSide + kBadgeGrowthPerCharacter * double(text.size() - 1);
    const QPointF corner = contentImageView_->frame().bottomLeft();
    countImageView_->setFrame({corner.x(), corner.y() - kBadgeSide, badgeWidth, kBadgeSide});
    countLabel_->setFrame({kCountLeft, kCountTop, badgeWidth - kBadgeSide + kCountHeight, kCountHeight});
    countLabel_->setText(text);
}
