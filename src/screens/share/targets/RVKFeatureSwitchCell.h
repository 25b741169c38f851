#pragma once

#include "controls/RVSwitch.h"
#include "screens/share/targets/FeatureCell.h"

/// An option that is on or off.
class RVKFeatureSwitchCell : public share::FeatureCell {
public:
    RVKFeatureSwitchCell(const image::Image& logo, const QString& key);

    RVSwitch& switchButton() const { return *switchButton_; }

private:
    void layoutSubviews() override;

    std::shared_ptr<RVSwitch> switchButton_;
};
