#include "screens/editor/AdjustSlider.h"

#include "common/ImageTools.h"
#include "screens/editor/Layout.h"

namespace editor {
namespace {

struct SliderKind {
    int Adjustments::*position;
    const char* thumb;
};
/// From AdjustKind::Sharpness on.
constexpr SliderKind kKinds[] = {
    {&Adjustments::sharpness, "AdjustSlideSharp.png"},
    {&Adjustments::luminance, "AdjustSlideBright.png"},
    {&Adjustments::contrast, "AdjustSlideContrast.png"},
    {&Adjustments::saturation, "AdjustSlideSaturation.png"},
};

constexpr int kNeutral = Adjustments::kNeutral;
constexpr QPointF kCenter{kRow.center().x(), kRow.top() - 42.5};
constexpr QRectF kTrack{0, 0, 400, 5};
/// As high as its thumb.
constexpr QRectF kSlider{0, 0, 420, 30};
constexpr QRectF kLabel{0, 0, 40, 20};
constexpr QPointF kToEndLabel{kSlider.width() / 2 + 30, 0};
constexpr double kValueRise = 25;
constexpr double kLabelSize = 16;
constexpr double kTrackCap = 10;
constexpr double kReportDelay = 0.2;

}  // namespace

Adjustments adjustmentsAt(Adjustments positions) {
    for (int* value : {&positions.luminance, &positions.contrast}) {
        if (*value < kNeutral)
            *value = (kNeutral + *value) / 2;
    }
    return positions;
}

AdjustSlider::AdjustSlider(AdjustKind kind, const Adjustments& positions)
    : PassThroughView(kAccessoryBar), positions_(positions) {
    const SliderKind& look = kKinds[int(kind) - int(AdjustKind::Sharpness)];
    position_ = look.position;

    add<ui::ImageView>(kTrack, rvImageNamed("AdjustSlideBg.png").stretchable(kTrackCap, 0))->setCenter(kCenter);
    leftLabel_ = addLabel(QString::number(-kNeutral), kCenter - kToEndLabel);
    rightLabel_ = addLabel(QString::number(kNeutral), kCenter + kToEndLabel);
    curLabel_ = addLabel({}, kCenter);

    slideView_ = add<ui::Slider>(kSlider);
    slideView_->setCenter(kCenter);
    slideView_->setRange(0, 2 * kNeutral);
    slideView_->setValue(positions_.*position_);
    slideView_->setThumbImage(rvImageNamed(look.thumb));
    slideView_->setTrackImages(rvImageNamed("SlideBlank.png"), rvImageNamed("SlideBlank.png"));
    slideView_->on(ui::Control::kValueChanged, this, [this] { slideChange(); });
    // Without this, a tap elsewhere right after the move would take the slider away with its value unreported.
    slideView_->on(ui::Control::kTouchEnd, this, [this] { changed(); });
    showValue();
}

void AdjustSlider::setEndLabelsHidden(bool hidden) {
    leftLabel_->setHidden(hidden);
    rightLabel_->setHidden(hidden);
}

std::shared_ptr<RVFullShadowLabel> AdjustSlider::addLabel(const QString& text, QPointF center) {
    auto label = add<RVFullShadowLabel>(kLabel, text);
    label->setFont(ui::font(kLabelSize));
    label->setAlignment(Qt::AlignHCenter);
    label->setCenter(center);
    return label;
}

void AdjustSlider::slideChange() {
    positions_.*position_ = int(slideView_->value());
    showValue();
    slidertimer_.start(kReportDelay, [this] { changed(); });
}

void AdjustSlider::showValue() {
    curLabel_->setText(QString::number(positions_.*position_ - kNeutral));
    curLabel_->setCenter(slideView_->mapTo(this, slideView_->thumbRect().center()) - QPointF(0, kValueRise));
}

}  // namespace editor
