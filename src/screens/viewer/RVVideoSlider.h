#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

class RVVideoSlider;

class RVVideoSliderDelegate {
public:
    virtual ~RVVideoSliderDelegate() = default;
    /// `held` is true while the finger is on the slider, and false when it lifts or is taken away.
    virtual void videoSliderValueDidChanged(RVVideoSlider& slider, bool held) = 0;
};

/// A video's progress between its elapsed and its total time. A finger anywhere on it chooses a position.
class RVVideoSlider : public ui::View {
public:
    explicit RVVideoSlider(const QRectF& frame);

    void setSliderDelegate(Weak<RVVideoSliderDelegate> delegate) { delegate_ = std::move(delegate); }
    /// In seconds. Another duration starts the position at 0; a position outside it is ignored.
    void setDuration(double seconds);
    void setValue(double seconds);
    double value() const { return scrubber_->value(); }

    void touchesBegan(const ui::Touches& touches) override { follow(touches, true); }
    void touchesMoved(const ui::Touches& touches) override { follow(touches, true); }
    void touchesEnded(const ui::Touches& touches) override { follow(touches, false); }
    void touchesCancelled(const ui::Touches& touches) override { follow(touches, false); }

private:
    std::shared_ptr<ui::Label> addTimeLabel(double centerX);
    void follow(const ui::Touches& touches, bool held);

    Weak<RVVideoSliderDelegate> delegate_;
    double duration_ = 0;
    std::shared_ptr<ui::Slider> scrubber_;
    std::shared_ptr<ui::Label> totalTime_;
    std::shared_ptr<ui::Label> curTime_;
};
