#include "screens/collage/joined/RVFreeStitchView.h"

#include "frame/RVStitchConfiguration.h"
#include "platform/image/Canvas.h"
#include "screens/collage/joined/RVFreeStitchCell.h"

namespace {

const QString kEvent = QStringLiteral("StitchJoin");

/// A strip that comes nearer than this to the view's height scrolls, and then has a margin for the tool buttons.
constexpr double kShortfall = 30;
constexpr double kScrollMargin = 50;
constexpr double kShortStripLift = 20;

/// A drag within this of the view's top or bottom scrolls the strip.
constexpr double kScrollZone = 30;
constexpr double kTickInterval = 0.015;
constexpr double kTicksPerStrip = 200;
constexpr double kSmallestTick = 5;
/// While the strip scrolls, the order is looked at only this often.
constexpr double kAdjustingDistance = 50;
constexpr double kSlideTime = 0.3;

}  // namespace

/// Paints the background as the saved picture will have it, and only where it is seen.
class RVFreeStitchView::Backdrop : public ui::View {
public:
    void show(const collage::Background& background, const collage::StripGeometry& strip) {
        background_ = background;
        pixels_ = strip.finalSize();
        setFrame({{}, strip.size});
        setNeedsDisplay();
    }

private:
    void draw(QPainter& painter, const QRectF& bounds) override {
        painter.scale(bounds.width() / pixels_.width(), bounds.height() / pixels_.height());
        background_.paintFill(painter, {{}, pixels_});
    }

    collage::Background background_;
    QSizeF pixels_;
};

RVFreeStitchView::RVFreeStitchView(const QRectF& frame, RVStitchConfiguration& record)
    : RVCollageView(frame, record, record.freeStitchConfig), state_(record.freeStitchConfig),
      bgScrollView_(add<ui::ScrollView>(bounds())), backdrop_(bgScrollView_->add<Backdrop>()) {
    bgScrollView_->addSubview(collageZone());
    bgScrollView_->setBounces(false);
    bgScrollView_->setShowsScrollIndicators(false);
    bgScrollView_->setDelegate(this);
}

std::shared_ptr<RVCollageCell> RVFreeStitchView::makeCell() {
    return std::make_shared<RVFreeStitchCell>(this);
}

collage::StripGeometry RVFreeStitchView::geometry() const {
    std::vector<QSizeF> pictures;
    for (const int source : state_.imgsOrder)
        pictures.push_back(state_.srcImages.at(source).size());
    return {pictures, width(), state_.padding()};
}

void RVFreeStitchView::arrangeCells() {
    const QPointF offset = state_.lastContentOffset;
    for (const auto& cell : cells())
        cell->applyTransform(state_.cellAt(cell->tag()));
    applyPadding();
    bgScrollView_->setContentOffset(bgScrollView_->clampedOffset(offset));
}

void RVFreeStitchView::applyPadding() {
    const collage::StripGeometry strip = geometry();
    for (const auto& cell : cells())
        cell->setFrame(strip.frames[cell->tag()]);
    collageZone()->setFrame({{}, strip.size});
    updateBG();
    updateBgScrollView();
}

void RVFreeStitchView::updateBG() {
    backdrop_->show(state_.background, geometry());
}

void RVFreeStitchView::updateBgScrollView() {
    const QSizeF content = collageZone()->size();
    const double longestShort = height() - kShortfall;
    const double top = (height() - content.height()) / 2 - kShortStripLift;
    bgScrollView_->setFrame(content.height() < longestShort ? QRectF({0, std::max(top, 0.0)}, content) : bounds());
    bgScrollView_->setContentSize(content + QSizeF(0, content.height() > longestShort ? kScrollMargin : 0));
}

void RVFreeStitchView::scrollViewDidScroll(ui::ScrollView& strip) {
    if (isLive())
        state_.lastContentOffset = strip.contentOffset();
}

image::Image RVFreeStitchView::renderCollage() {
    image::Canvas canvas(geometry().finalSize());
    state_.background.paintFill(canvas.painter(), canvas.bounds());
    const double scale = canvas.bounds().width() / width();
    canvas.painter().scale(scale, scale);
    collageZone()->render(canvas.painter());
    return canvas.finish();
}

void RVFreeStitchView::stepBackground(int steps) {
    state_.background.stepCombination(steps);
    updateBG();
}

void RVFreeStitchView::randAction() {
    state_.background.shuffleFill();
    markDirty();
    updateBG();
}

void RVFreeStitchView::selectBGPattern(int index) {
    noteChoice(kEvent, "StitchJointShadingID", index);
    state_.background.selectPattern(index);
    updateBG();
}

void RVFreeStitchView::selectBGColor(int index) {
    noteChoice(kEvent, "StitchJointBackColorID", index);
    state_.background.selectColor(index);
    updateBG();
}

void RVFreeStitchView::cellIsSingleTapped(RVCollageCell& cell, QPointF point) {
    if (!draggedCell_)
        togglePopupEdit(cell, point);
}

void RVFreeStitchView::cellIsLongPressed(RVCollageCell& cell) {
    if (draggedCell_)
        return;
    removePopupEdit();
    draggedCell_ = retained(&cell);
    cell.setState(RVCollageCell::State::Dragging);
    collageZone()->bringSubviewToFront(cell);
}

void RVFreeStitchView::cellIsDragged(RVCollageCell&, QPointF point) {
    const double y = mapFrom(collageZone().get(), point).y();
    const int direction = y < kScrollZone ? -1 : y > height() - kScrollZone ? 1 : 0;
    if (direction == 0)
        autoScroll_.stop();
    else if (!autoScroll_.isActive() || direction != autoScrollDirection_)
        autoScroll_.startRepeating(kTickInterval, [this, direction] { scrollAlong(direction); });
    autoScrollDirection_ = direction;
    adjustCells();
}

void RVFreeStitchView::scrollAlong(int direction) {
    if (draggedCell_->tag() == (direction < 0 ? 0 : cellCount() - 1))
        return;
    const double length = bgScrollView_->contentSize().height();
    const QPointF step(0, direction * std::max(length / kTicksPerStrip, kSmallestTick));
    bgScrollView_->setContentOffset(bgScrollView_->clampedOffset(bgScrollView_->contentOffset() + step));
    const QPointF center = draggedCell_->center() + step;
    draggedCell_->setCenter({center.x(), std::clamp(center.y(), 0.0, length)});

    // A photo below that is taller than the view is scrolled past whole.
    const double below = direction > 0 ? cells()[draggedCell_->tag() + 1]->height() : 0;
    scrolledSinceAdjusting_ += std::abs(step.y());
    if (scrolledSinceAdjusting_ > (below < bgScrollView_->height() ? kAdjustingDistance : below)) {
        scrolledSinceAdjusting_ = 0;
        adjustCells();
    }
}

void RVFreeStitchView::adjustCells() {
    const int from = draggedCell_->tag();
    const double middle = draggedCell_->center().y();
    const auto middleAt = [this](int position) { return cells()[position]->center().y(); };
    const bool rises = from > 0 && middleAt(from - 1) > middle;
    const bool sinks = from + 1 < cellCount() && middleAt(from + 1) < middle;
    if (!isLive() || (!rises && !sinks))
        return;
    changeCellOrder(from, rises ? from - 1 : from + 1);
    ui::animate(kSlideTime, [&] { cells()[from]->setFrame(geometry().frames[from]); });
}

void RVFreeStitchView::cellFinishDrag(RVCollageCell& cell, QPointF) {
    draggedCell_.reset();
    autoScroll_.stop();
    if (!isLive())
        return;
    const collage::StripGeometry strip = geometry();
    const QRectF slot = strip.frames[cell.tag()];
    ui::animate({.duration = kSlideTime, .curve = ui::Curve::EaseOut}, [&] {
        cell.setFrame(slot);
        cell.setState(RVCollageCell::State::Normal);
        if (slot.height() < bgScrollView_->height())
            bgScrollView_->scrollRectToVisible(slot.adjusted(0, -strip.gap, 0, strip.gap));
    });
    markDirty();
}
