#pragma once

#include "controls/RVFullShadowLabel.h"
#include "platform/base/Timer.h"
#include "platform/ui/Slider.h"
#include "screens/editor/Edits.h"

namespace editor {

/// The values for the sliders' positions. Brightness and contrast fall only half as fast below the middle.
Adjustments adjustmentsAt(Adjustments positions);

/// The slider of one kind of adjustment, with its track and its numbers. It covers the accessory bar.
class AdjustSlider : public ui::PassThroughView {
public:
    /// The kind is not None.
    AdjustSlider(AdjustKind kind, const Adjustments& positions);

    const Adjustments& positions() const { return positions_; }
    void setEndLabelsHidden(bool hidden);

    /// Once the thumb has rested for a moment, and at once when it is let go.
    base::Signal<> changed;

private:
    std::shared_ptr<RVFullShadowLabel> addLabel(const QString& text, QPointF center);
    void slideChange();
    void showValue();

    Adjustments positions_;
    int Adjustments::*position_;
    std::shared_ptr<ui::Slider> slideView_;
    std::shared_ptr<RVFullShadowLabel> leftLabel_;
    std::shared_ptr<RVFullShadowLabel> rightLabel_;
    std::shared_ptr<RVFullShadowLabel> curLabel_;
    base::Timer slidertimer_{this};
};

}  // namespace editor
