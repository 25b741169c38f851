#include "screens/camera/board/RVFEWOpView.h"

#include "common/ViewTools.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/ui/Gestures.h"
#include "screens/camera/board/Decor.h"

namespace {

constexpr double kAutoHideDelay = 2;
constexpr double kFocusLabelAbove = 10;
constexpr double kExposureLabelBelow = 20;

constexpr QRectF kSeekingBounds{0, 0, 288, 288};
constexpr QRectF kFocusedBounds{0, 0, 144, 144};
constexpr double kSeekDuration = 0.5;
const QString kPulseKey = QStringLiteral("pulse");

ui::Animation pulse() {
    return {.timing = {.duration = 0.3, .repeatCount = ui::kForever, .autoreverses = true},
            .apply = [](ui::Appearance& look, double progress) { look.alpha = ui::interpolate(1.0, 0.5, progress); }};
}

}  // namespace

RVFEWOpView::RVFEWOpView(const QRectF& frame)
    : View(frame), focus_(addMark("focusIcon.png", "focusLabel.png")),
      exposure_(addMark("exposureIcon.png", "meteringLabel.png")),
      autoFocusMark_(camera::addPicture(*this, "auotFocusMark.png", bounds().center())) {
    focus_.label->setCenter({focus_.view->width() / 2, -kFocusLabelAbove});
    focus_.label->setAutoresizing(ui::kFlexibleLeftMargin | ui::kFlexibleRightMargin);
    exposure_.label->setCenter({exposure_.view->width() / 2, exposure_.view->height() + kExposureLabelBelow});

    for (Mark* mark : {&focus_, &exposure_})
        mark->view->addGesture<ui::PanGesture>(this, [this, mark](ui::PanGesture& pan) { drag(*mark, pan); });
    addGesture<ui::TapGesture>(this, [this](ui::TapGesture& tap) { tapAction(tap.location(this)); });
    showMarks(false, false, false);
}

RVFEWOpView::Mark RVFEWOpView::addMark(const QString& picture, const QString& label) {
    const auto view = camera::addPicture(*this, picture, bounds().center());
    view->setUserInteractionEnabled(true);
    return {view, camera::addPicture(*view, label, {})};
}

void RVFEWOpView::setEnableManipulateFocus(bool enabled) {
    focus_.placeable = enabled;
    autoHideTimer_.stop();
}

void RVFEWOpView::setEnableManipulateExposure(bool enabled) {
    exposure_.placeable = enabled;
    autoHideTimer_.stop();
}

void RVFEWOpView::setFocusMarkPos(QPointF point) {
    focus_.view->setCenter(point);
}

void RVFEWOpView::setExposureMarkPos(QPointF point) {
    exposure_.view->setCenter(point);
}

void RVFEWOpView::setCurState(State state) {
    if (state != state_) {
        if (state == State::Hidden || state_ == State::Hidden)
            delegate_.notify(&RVFEWOpViewDelegate::fewViewVisibleChanged, *this, state_ == State::Hidden);
        state_ = state;
        if (state == State::FocusAndExposure)
            setExposureMarkPos(focus_.view->center());
    }
    focus_.label->setHidden(state == State::Overview);
    exposure_.label->setHidden(state == State::Overview);
    switch (state) {
    case State::Focus: return showMarks(true, false, false);
    case State::Exposure: return showMarks(false, true, false);
    case State::FocusAndExposure: return showMarks(true, true, false);
    case State::AutoFocus: return showMarks(false, false, true);
    case State::Hidden: return showMarks(false, false, false);
    case State::Overview: return showMarks(focus_.placeable, exposure_.placeable, focus_.placeable);
    }
}

void RVFEWOpView::showMarks(bool focus, bool exposure, bool autoFocus) {
    focus_.view->setHidden(!focus || !focus_.supported);
    exposure_.view->setHidden(!exposure || !exposure_.supported);
    autoFocusMark_->setHidden(!autoFocus || !focus_.supported);
    if (focus_.view->isHidden())
        focus_.view->removeAnimation(kPulseKey);
}

void RVFEWOpView::showTime() {
    setCurState(State::Overview);
    startAutoHide();
}

void RVFEWOpView::showFocusAnim() {
    focus_.view->removeAllAnimations();
    focus_.view->setBounds(kSeekingBounds);
    ui::animate(
        kSeekDuration, [this] { focus_.view->setBounds(kFocusedBounds); }, base::tied(this, [this](bool finished) {
            if (finished && !focus_.view->isHidden())
                focus_.view->addAnimation(kPulseKey, pulse());
        }));
}

void RVFEWOpView::tapAction(QPointF location) {
    if (!kTapArea.contains(location))
        return;
    if (focus_.placeable && exposure_.placeable) {
        setFocusMarkPos(location);
        setExposureMarkPos(location);
        showFocusAnim();
        setCurState(State::FocusAndExposure);
        delegate_.notify(&RVFEWOpViewDelegate::fewViewFePosChanged, *this, pointOf(focus_));
    } else if (focus_.placeable || exposure_.placeable) {
        const Mark& mark = focus_.placeable ? focus_ : exposure_;
        mark.view->setCenter(location);
        setCurState(focus_.placeable ? State::Focus : State::Exposure);
        report(mark);
    }
    startAutoHide();
}

void RVFEWOpView::drag(Mark& mark, ui::PanGesture& pan) {
    // The picture brightens and darkens under the finger, while the lens moves only once, at the end.
    const bool reportsEveryMove = &mark == &exposure_;
    if (pan.state() == ui::PanGesture::State::Began) {
        setDragged(mark, true);
    } else if (pan.state() == ui::PanGesture::State::Changed) {
        mark.view->setCenter(mark.view->center() + pan.translation(this));
        pan.setTranslation({}, this);
        if (reportsEveryMove)
            report(mark);
    } else {
        if (!reportsEveryMove)
            report(mark);
        setDragged(mark, false);
    }
}

void RVFEWOpView::setDragged(Mark& mark, bool dragged) {
    if (std::exchange(mark.dragged, dragged) == dragged)
        return;
    isDragging() ? autoHideTimer_.stop() : startAutoHide();
    delegate_.notify(&RVFEWOpViewDelegate::fewViewStartAction, *this, isDragging());
}

QPointF RVFEWOpView::pointOf(const Mark& mark) const {
    return {mark.view->center().x() / width(), mark.view->center().y() / height()};
}

void RVFEWOpView::report(const Mark& mark) {
    if (&mark == &focus_)
        base::logInfo("update focus %@", base::toText(mark.view->center()));
    if (mark.placeable) {
        delegate_.notify(&mark == &focus_ ? &RVFEWOpViewDelegate::fewViewFocusPosChanged
                                          : &RVFEWOpViewDelegate::fewViewExposurePosChanged,
                         *this, pointOf(mark));
    }
}

void RVFEWOpView::startAutoHide() {
    autoHideTimer_.stop();
    if (!focus_.view->isHidden() || !exposure_.view->isHidden())
        autoHideTimer_.start(kAutoHideDelay, [this] { hide(); });
}

void RVFEWOpView::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    for (const auto& mark : {focus_.view, exposure_.view, autoFocusMark_})
        common::updateOrientation(*mark, from, to, animated);
}

void RVFEWOpView::touchesMoved(const ui::Touches& touches) {
    if (!isDragging())
        View::touchesMoved(touches);
}

void RVFEWOpView::touchesEnded(const ui::Touches& touches) {
    if (!isDragging())
        View::touchesEnded(touches);
}
