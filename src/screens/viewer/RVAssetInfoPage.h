#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class RVAPVInfo;

/// A small panel that describes one item: its date, effects and size, and a photo's exposure or a video's length.
class RVAssetInfoPage : public ui::View {
public:
    explicit RVAssetInfoPage(const QRectF& frame);

    /// Does nothing for the record that it shows already.
    void setAssetInfo(std::shared_ptr<RVAPVInfo> record);

private:
    std::shared_ptr<ui::Label> addField(const QString& caption, QPointF origin);
    void updateUI();
    void showExposure();

    std::shared_ptr<RVAPVInfo> assetInfo_;
    std::shared_ptr<ui::Label> dateLabel_;
    std::shared_ptr<ui::Label> effectLabel_;
    std::shared_ptr<ui::Label> sizeLabel_;
    /// Holds what depends on the item's type.
    std::shared_ptr<ui::View> bottomRow_;
};
