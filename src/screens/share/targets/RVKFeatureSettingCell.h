#pragma once

#include "platform/ui/Control.h"
#include "screens/share/targets/FeatureCell.h"

/// An option whose value is chosen in a picker.
class RVKFeatureSettingCell : public share::FeatureCell {
public:
    RVKFeatureSettingCell(const image::Image& logo, const QString& key);

    void setValueString(const QString& value) { valueLabel_->setText(value); }
    /// Covers the row, unseen.
    ui::Control& button() const { return *button_; }

private:
    void layoutSubviews() override;

    std::shared_ptr<ui::Label> valueLabel_;
    std::shared_ptr<ui::ImageView> disclosureIndicatorView_;
    std::shared_ptr<ui::Control> button_;
};
