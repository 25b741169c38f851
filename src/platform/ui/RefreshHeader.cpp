#include "platform/ui/RefreshHeader.h"

#include "platform/base/Localization.h"
#include "platform/image/Palette.h"
#include "platform/ui/Glyph.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <numbers>

namespace ui {
namespace {

constexpr double kHeight = 300;
/// The part that has to be pulled into sight, and that stays there while it loads.
constexpr double kStripHeight = 60;
constexpr double kMarkWidth = 32;

}  // namespace

RefreshHeader::RefreshHeader(ScrollView& scrollView)
    : View({0, -kHeight, scrollView.width(), kHeight}), scrollView_(scrollView), label_(add<Label>()),
      arrow_(add<ImageView>(glyphImage(Glyph::Disclosure))), spinner_(add<Spinner>()) {
    setAutoresizing(kFlexibleWidth);
    setUserInteractionEnabled(false);
    label_->setFont(boldFont(13));
    label_->setTextColor(palette::kMuted);
    withoutAnimation([this] { enter(State::Resting); });
}

void RefreshHeader::enter(State state) {
    state_ = state;
    label_->setText(localized(state == State::Resting ? "Pull down to refresh"
                              : state == State::Armed ? "Release to refresh"
                                                      : "Refreshing…"));
    arrow_->setHidden(isLoading());
    const double turn = (state == State::Armed ? -1 : 1) * std::numbers::pi / 2;
    animate(Timing{}.duration, [&] { arrow_->setTransform(rotation(turn)); });
    isLoading() ? spinner_->start() : spinner_->stop();
    setNeedsLayout();
}

void RefreshHeader::layoutSubviews() {
    const double textWidth = textSize(label_->text(), label_->font()).width();
    label_->setFrame({(width() - textWidth + kMarkWidth) / 2, height() - kStripHeight, textWidth, kStripHeight});
    const QPointF mark(label_->frame().left() - kMarkWidth / 2, label_->center().y());
    arrow_->setCenter(mark);
    spinner_->setCenter(mark);
}

void RefreshHeader::scrollViewDidScroll() {
    if (isLoading() || !scrollView_.isDragging())
        return;
    const State reached = scrollView_.contentOffset().y() <= -kStripHeight ? State::Armed : State::Resting;
    if (reached != state_)
        enter(reached);
}

void RefreshHeader::scrollViewDidEndDragging() {
    if (state_ != State::Armed)
        return;
    enter(State::Loading);
    setTopInset(kStripHeight);
    triggered();
}

void RefreshHeader::finishLoading() {
    if (!isLoading())
        return;
    enter(State::Resting);
    animate(Timing{}.duration, [this] { setTopInset(0); });
}

void RefreshHeader::setTopInset(double inset) {
    QMarginsF insets = scrollView_.contentInsets();
    insets.setTop(inset);
    scrollView_.setContentInsets(insets);
}

}  // namespace ui
