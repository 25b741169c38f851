#include "screens/viewer/RVAssetInfoPage.h"

#include "common/ImageTools.h"
#include "common/RVImagePropertyMgr.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "platform/ui/Font.h"
#include "render/RVCategory.h"

namespace {

constexpr QSizeF kFieldSize{120, 25};
constexpr QSizeF kSlotSize{50, 30};
constexpr QColor kCaptionColor{0x55, 0x55, 0x55};

std::shared_ptr<ui::Label> addLabel(ui::View& parent, const QRectF& frame, const QString& text = {}) {
    auto label = parent.add<ui::Label>(frame, text);
    label->setFont(ui::font(12));
    label->setTextColor(Qt::black);
    return label;
}

QString effectNames(const QString& ids) {
    if (ids.isNull())
        return localized("Original");
    QStringList names;
    for (const QString& id : ids.split(',')) {
        const auto found = RVCategory::allEffects().find(id);
        names.push_back(found == RVCategory::allEffects().end() ? QString() : localized(found->second->displayName));
    }
    return names.join(',');
}

}  // namespace

RVAssetInfoPage::RVAssetInfoPage(const QRectF& frame) : View(frame) {
    add<ui::ImageView>(bounds(), rvImageNamed("galleryInfoBG.png").stretchable(20, 0));
    add<ui::Label>(QRectF(15, 5, 220, 25), localized("Information"))->setFont(ui::font(16));
    dateLabel_ = addField(localized("Taken:"), {15, 33});
    effectLabel_ = addField(localized("Effects:"), {150, 33});
    sizeLabel_ = addField(localized("Size:"), {15, 67});
    addField(localized("GPS:"), {150, 67});
    bottomRow_ = add<ui::View>(QRectF(10, 107, 300, 30));
}

std::shared_ptr<ui::Label> RVAssetInfoPage::addField(const QString& caption, QPointF origin) {
    addLabel(*this, {origin, kFieldSize}, caption)->setTextColor(kCaptionColor);
    return addLabel(*this, {origin + QPointF(0, 15), kFieldSize});
}

void RVAssetInfoPage::setAssetInfo(std::shared_ptr<RVAPVInfo> record) {
    if (record && std::exchange(assetInfo_, record) != record)
        updateUI();
}

void RVAssetInfoPage::updateUI() {
    const RVAPVInfo& record = *assetInfo_;
    const QDateTime& taken = record.createdTime();
    dateLabel_->setText(taken.isValid() ? base::formatDate(taken.toUTC(), "hh:mm, yyyy-MM-dd") : QString());
    effectLabel_->setText(effectNames(record.attachedEffectIDs()));
    sizeLabel_->setText(base::format("%dx%d, %.2fMB", int(record.deminsions().width()),
                                     int(record.deminsions().height()),
                                     double(base::fileSize(record.filePath())) / 1024 / 1024));
    bottomRow_->removeAllSubviews();
    if (record.type() == RVAPVInfo::Type::Photo) {
        showExposure();
    } else if (record.type() == RVAPVInfo::Type::Video) {
        const int seconds = int(record.duration());
        addLabel(*bottomRow_, {200, 0, 100, 30},
                 base::format("%d:%d:%d", seconds / 3600, seconds / 60 % 60, seconds % 60));
    }
}

void RVAssetInfoPage::showExposure() {
    const QVariantMap exif = RVImagePropertyMgr::loadPropertyInfo(assetInfo_->filePath()).exif;
    const QVariant speeds = exif[image::tag::kIsoSpeedRatings];
    const QVariant iso = speeds.typeId() == QMetaType::QVariantList ? speeds.toList().value(0) : speeds;
    QRectF slot({}, kSlotSize);
    const auto nextSlot = [&slot] { return std::exchange(slot, slot.translated(slot.width(), 0)); };

    for (const QString& text :
         {base::format("f/%.1f", exif["FNumber"].toDouble()), base::format("%.3fs", exif["ExposureTime"].toDouble()),
          iso.isValid() ? base::format("ISO %d", iso.toInt()) : QString(),
          base::format("%.2f mm", exif["FocalLength"].toDouble())})
        addLabel(*bottomRow_, nextSlot(), text)->setAlignment(Qt::AlignHCenter);

    const bool flashFired = exif["Flash"].toInt() & 1;
    for (const char* icon : {flashFired ? "galleryInfoFlashOn.png" : "galleryInfoFlashOff.png",
                             exif["MeteringMode"].toInt() != 0 ? "manualExposure.png" : "autoExposure.png"})
        bottomRow_->add<ui::ImageView>(nextSlot(), rvImageNamed(icon))->setContentMode(ui::ContentMode::Center);
}
