#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace share {

/// One upload option of an account: its icon and its name, and to their right whatever a derived row adds.
class FeatureCell : public ui::View {
public:
    FeatureCell(const image::Image& logo, const QString& key);

protected:
    static constexpr double kFontSize = 13;
    /// What is left free at the right for an arrow or a button.
    static constexpr double kAccessoryWidth = 30;

    void layoutSubviews() override;
    ui::Label& keyLabel() const { return *keyLabel_; }
    /// A rectangle of that height between two x, in the middle of the row.
    QRectF band(double left, double right, double height) const;

private:
    std::shared_ptr<ui::ImageView> logoImageView_;
    std::shared_ptr<ui::Label> keyLabel_;
};

}  // namespace share
