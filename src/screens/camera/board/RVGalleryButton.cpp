#include "screens/camera/board/RVGalleryButton.h"

#include "common/ViewTools.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Indicators.h"
#include "screens/camera/board/Decor.h"

namespace {

constexpr QRectF kThumbnailBounds{0, 0, 40, 40};
constexpr double kThumbnailRadius = 6;
constexpr double kSwellDuration = 0.5;

// The badge with one digit; it grows to the left.
constexpr QPointF kBadgeCenter{40, 8};
constexpr QSizeF kBadgeSize{23, 22};
constexpr double kBadgeCap = 11;
constexpr double kDigitWidth = 8;
constexpr int kLargestCount = 999;

/// Its own file is quick to read; only when that has been deleted are the records searched.
image::Image newestThumbnail() {
    if (image::Image stored = image::Image::fromFile(RVAPVInfo::latestItemThumbPath()))
        return stored;
    const std::vector<int> itemIDs = RVAPVInfo::allItemsIDWithType();
    for (auto itemID = itemIDs.rbegin(); itemID != itemIDs.rend(); ++itemID) {
        if (const auto record = RVAPVInfo::apvInfoWithItemID(*itemID); record && !record->thumbnailData().isEmpty()) {
            record->dumpThumb();
            return image::Image::fromData(record->thumbnailData());
        }
    }
    return {};
}

std::shared_ptr<ui::ImageView> addThumbnail(ui::View& parent) {
    auto thumbnail = parent.add<ui::ImageView>(kThumbnailBounds);
    thumbnail->setCenter(parent.bounds().center());
    thumbnail->setContentMode(ui::ContentMode::AspectFill);
    thumbnail->setClipsToBounds(true);
    thumbnail->setCornerRadius(kThumbnailRadius);
    return thumbnail;
}

}  // namespace

RVGalleryButton::RVGalleryButton(const QRectF& frame) : View(frame), button_(add<ui::Button>(bounds())) {
    const QPointF middle = bounds().center();
    button_->setBackgroundImage(image::Image::named("mainBtnIcon.png"), ui::Button::kHighlighted);
    camera::addPicture(*this, "galleryBgImage.png", middle);
    icon_ = camera::addPicture(*this, "galleryIcon.png", middle);
    backThumbnail_ = addThumbnail(*this);
    frontThumbnail_ = addThumbnail(*backThumbnail_);
    frontThumbnail_->setImage(newestThumbnail());
    mask_ = add<ui::ImageView>(bounds(), image::Image::named("galleryMask.png"));

    badge_ = mask_->add<ui::Button>();
    badge_->setBackgroundImage(image::Image::named("numberTip.png").stretchable(kBadgeCap, 0));
    badge_->setFont(ui::boldFont(13));
    badge_->setTitleColor(palette::kOnAccent);
    updateNumIcon(0);

    spinner_ = add<ui::Spinner>();
    spinner_->setCenter(middle);
    spinner_->setColor(palette::kAccent);
    spinner_->setUserInteractionEnabled(false);
    listenToProcessing();
    updateProcessingAnim();
}

void RVGalleryButton::listenToProcessing() {
    const Weak<RVGalleryButton> self(this);
    base::notifications().addObserver(listener_, kFinishGenerateItemThumb, [self](const base::Notification& news) {
        const auto thumbnail = news.userInfo.value(kGeneratedItemThumb).value<image::Image>();
        base::runOnMainAndWait([&] { self.notify(&RVGalleryButton::showAddNewItemAnim, thumbnail); });
    });
    base::notifications().addObserver(listener_, kProcessingItemCountChanged, [self] {
        base::post([self] { self.notify(&RVGalleryButton::updateProcessingAnim); });
    });
}

void RVGalleryButton::onTap(base::Owner owner, std::function<void()> action) {
    button_->onTap(std::move(owner), std::move(action));
}

bool RVGalleryButton::isEnabled() const {
    return button_->isEnabled();
}

void RVGalleryButton::setEnabled(bool enabled) {
    constexpr double kDisabledAlpha = 0.35;
    button_->setEnabled(enabled);
    setAlpha(enabled ? 1 : kDisabledAlpha);
}

void RVGalleryButton::updateNumIcon(int count) {
    newItemCount_ = count;
    const QString title = count > kLargestCount ? QStringLiteral("999⊕") : QString::number(count);
    const double growth = kDigitWidth * static_cast<double>(title.size() - 1);
    badge_->setTitle(title);
    badge_->setFrame(camera::rectAround(kBadgeCenter, kBadgeSize).adjusted(-growth, 0, 0, 0));
    badge_->setHidden(count == 0);
}

void RVGalleryButton::newItemIsTaken() {
    updateNumIcon(newItemCount_ + 1);
    updateProcessingAnim();
}

void RVGalleryButton::showAddNewItemAnim(const image::Image& thumbnail) {
    backThumbnail_->setImage(frontThumbnail_->image());
    frontThumbnail_->setBounds({0, 0, 0, 0});
    frontThumbnail_->setImage(thumbnail);
    ui::animate(kSwellDuration, [this] { frontThumbnail_->setBounds(kThumbnailBounds); });
    updateProcessingAnim();
}

void RVGalleryButton::updateProcessingAnim() {
    RVAsynPhotoObserver::instance().isAnyItemStillInProcessing() ? spinner_->start() : spinner_->stop();
}

void RVGalleryButton::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    for (const auto& view : {icon_, backThumbnail_, mask_})
        common::updateOrientation(*view, from, to, animated);
}
