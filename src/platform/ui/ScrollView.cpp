#include "platform/ui/ScrollView.h"

#include "platform/base/Clock.h"

#include <QPainter>

namespace ui {
namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr double kGlideDuration = 0.3;
constexpr double kWheelDuration = 0.15;
constexpr double kIndicatorTime = 0.7;
constexpr double kIndicatorThickness = 4;
constexpr double kShortestIndicator = 36;
constexpr double kSlack = 0.5;

bool isLevel(QPointF direction) {
    return std::abs(direction.x()) > std::abs(direction.y());
}

/// The start and the length of an indicator in a track as long as the page.
std::pair<double, double> indicatorSpan(const ScrollRange& range, double offset) {
    const double track = range.page - 2 * kIndicatorThickness;
    const double length = std::max(kShortestIndicator, track * range.page / (range.high - range.low + range.page));
    const double fraction = (range.clamped(offset) - range.low) / (range.high - range.low);
    return {kIndicatorThickness + fraction * (track - length), length};
}

}  // namespace

ScrollView::ScrollView(const QRectF& frame)
    : View(frame), pan_(addGesture<PanGesture>(this, [this](PanGesture&) { followPan(); })) {
    setClipsToBounds(true);
    pan_->shouldBegin = [this] { return wantsDrag(); };
    const auto pinch = addGesture<PinchGesture>(this, [this](PinchGesture& gesture) { followPinch(gesture); });
    pinch->shouldBegin = [this] { return maximumZoom_ > minimumZoom_ && zoomedView(); };
}

ScrollRange ScrollView::range(Qt::Orientation axis) const {
    const bool level = axis == Qt::Horizontal;
    const double page = level ? width() : height();
    const double low = -(level ? insets_.left() : insets_.top());
    const double end = level ? contentSize_.width() + insets_.right() : contentSize_.height() + insets_.bottom();
    const double high = end - page > low + kSlack ? end - page : low;
    return {low, high, page, bounces_ && (high > low || alwaysBounces_.testFlag(axis))};
}

QPointF ScrollView::clampedOffset(QPointF offset) const {
    return {range(Qt::Horizontal).clamped(offset.x()), range(Qt::Vertical).clamped(offset.y())};
}

void ScrollView::moveTo(QPointF offset) {
    setBounds({offset, size()});
}

void ScrollView::boundsDidChange(const QRectF& old) {
    if (old.topLeft() != contentOffset()) {
        setNeedsLayout();
        delegate_.notify(&ScrollViewDelegate::scrollViewDidScroll, *this);
    }
    if (old.size() != size())
        keepInRange();
}

void ScrollView::keepInRange() {
    if (!dragging_ && !zooming_ && motion_ == Motion::None)
        moveTo(clampedOffset(contentOffset()));
}

void ScrollView::setContentSize(QSizeF size) {
    size = size.expandedTo({0, 0});
    if (std::exchange(contentSize_, size) != size)
        keepInRange();
}

void ScrollView::setContentInsets(const QMarginsF& insets) {
    const bool atTop = contentOffset().y() == -insets_.top();
    insets_ = insets;
    if (atTop && !dragging_)
        moveTo({contentOffset().x(), -insets.top()});
    keepInRange();
}

void ScrollView::setContentOffset(QPointF offset, bool animated) {
    if (animated) {
        if (offset != contentOffset())
            glide(Motion::Animating, offset, kGlideDuration);
        return;
    }
    stopMotion();
    pulled_ += offset - contentOffset();
    moveTo(offset);
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated) {
    const QRectF seen = bounds().marginsRemoved(insets_);
    const auto shift = [](double start, double end, double seenStart, double seenEnd) {
        return std::min(start - seenStart, std::max(0.0, end - seenEnd));
    };
    const QPointF move(shift(rect.left(), rect.right(), seen.left(), seen.right()),
                       shift(rect.top(), rect.bottom(), seen.top(), seen.bottom()));
    setContentOffset(clampedOffset(contentOffset() + move), animated);
}

bool ScrollView::canMove(QPointF direction) const {
    const bool level = isLevel(direction);
    const ScrollRange along = range(level ? Qt::Horizontal : Qt::Vertical);
    const double offset = level ? contentOffset().x() : contentOffset().y();
    const bool backwards = (level ? direction.x() : direction.y()) > 0;
    return isScrollEnabled() && (backwards ? offset > along.low + kSlack : offset < along.high - kSlack);
}

bool ScrollView::wantsDrag() const {
    const QPointF direction = pan_->translation(this);
    if (canMove(direction))
        return true;
    for (const View* around = superview(); around; around = around->superview()) {
        const auto* outer = dynamic_cast<const ScrollView*>(around);
        const Qt::Orientation axis = isLevel(pan_->translation(around)) ? Qt::Horizontal : Qt::Vertical;
        if (outer && outer->isScrollEnabled() && outer->range(axis).movable())
            return false;
    }
    return range(Qt::Horizontal).movable() || range(Qt::Vertical).movable();
}

void ScrollView::followPan() {
    const ScrollRange across = range(Qt::Horizontal);
    const ScrollRange down = range(Qt::Vertical);
    switch (pan_->state()) {
    case GestureRecognizer::State::Began:
        stopMotion();
        caught_ = false;
        dragging_ = true;
        pulled_ = {across.unresisted(contentOffset().x()), down.unresisted(contentOffset().y())};
        delegate_.notify(&ScrollViewDelegate::scrollViewWillBeginDragging, *this);
        [[fallthrough]];
    case GestureRecognizer::State::Changed:
        pulled_ -= pan_->translation(this);
        pan_->setTranslation({}, this);
        showIndicators();
        if (!zooming_)
            withoutAnimation([&] { moveTo({across.resisted(pulled_.x()), down.resisted(pulled_.y())}); });
        break;
    case GestureRecognizer::State::Ended: endDrag(-pan_->velocity(this)); break;
    default: endDrag({}); break;
    }
}

void ScrollView::endDrag(QPointF velocity) {
    const ScrollRange across = range(Qt::Horizontal);
    const ScrollRange down = range(Qt::Vertical);
    velocity = {across.movable() ? velocity.x() : 0, down.movable() ? velocity.y() : 0};
    const auto stop = paging_ ? &ScrollRange::pageStop : &ScrollRange::coastStop;
    const QPointF natural((across.*stop)(contentOffset().x(), velocity.x()),
                          (down.*stop)(contentOffset().y(), velocity.y()));
    QPointF target = natural;
    delegate_.notify(&ScrollViewDelegate::scrollViewWillEndDragging, *this, velocity / 1000, target);

    dragging_ = false;
    const bool decelerates = target != contentOffset();
    if (decelerates && (paging_ || target != natural))
        glide(Motion::Settling, target, kGlideDuration);
    else if (decelerates)
        coast(velocity);
    delegate_.notify(&ScrollViewDelegate::scrollViewDidEndDragging, *this, decelerates);
}

void ScrollView::coast(QPointF velocity) {
    motion_ = Motion::Coasting;
    frames_.startRepeating(kFrameInterval, [this, velocity, last = base::now()]() mutable {
        const double seconds = base::now() - std::exchange(last, base::now());
        QPointF offset = contentOffset();
        const bool movesAcross = range(Qt::Horizontal).coast(offset.rx(), velocity.rx(), seconds);
        const bool movesDown = range(Qt::Vertical).coast(offset.ry(), velocity.ry(), seconds);
        showIndicators();
        moveTo(offset);
        if (!movesAcross && !movesDown && motion_ == Motion::Coasting)
            endMotion();
    });
}

void ScrollView::glide(Motion motion, QPointF target, double duration) {
    motion_ = motion;
    target_ = target;
    frames_.startRepeating(kFrameInterval, [=, this, from = contentOffset(), start = base::now()] {
        const double fraction = (base::now() - start) / duration;
        const bool arrived = fraction > 0.999;
        const Curve curve = motion == Motion::Animating ? Curve::EaseInOut : Curve::EaseOut;
        moveTo(arrived ? target : interpolate(from, target, ease(curve, fraction)));
        if (arrived && motion_ == motion && target_ == target)
            endMotion();
    });
}

void ScrollView::stopMotion() {
    frames_.stop();
    motion_ = Motion::None;
}

void ScrollView::endMotion() {
    const bool byProgram = motion_ == Motion::Animating;
    stopMotion();
    if (byProgram) {
        delegate_.notify(&ScrollViewDelegate::scrollViewDidEndScrollingAnimation, *this);
    } else {
        keepInRange();
        delegate_.notify(&ScrollViewDelegate::scrollViewDidEndDecelerating, *this);
    }
}

// A finger that lands on coasting content means to stop it, not to tap what happens to be passing.
View* ScrollView::hitTest(QPointF point) {
    View* const hit = View::hitTest(point);
    return hit && motion_ == Motion::Coasting ? this : hit;
}

void ScrollView::touchesBegan(const Touches&) {
    caught_ = motion_ == Motion::Coasting;
    if (caught_)
        stopMotion();
}

void ScrollView::touchesEnded(const Touches&) {
    if (std::exchange(caught_, false))
        coast({});
}

bool ScrollView::scrollWheel(QPointF distance) {
    // Most wheels turn only one way, so that way serves whichever axis has room.
    const ScrollRange across = range(Qt::Horizontal);
    const ScrollRange down = range(Qt::Vertical);
    if (down.high == down.low && !isLevel(distance))
        distance = {distance.y(), 0};
    if (dragging_ || !canMove(distance))
        return false;
    if (paging_ && motion_ == Motion::Settling)
        return true;

    const QPointF from = motion_ == Motion::Settling ? target_ : contentOffset();
    QPointF target = clampedOffset(from - distance);
    if (paging_) {
        const auto turned = [](const ScrollRange& range, double offset, double by) {
            return range.pageStop(offset - std::copysign(range.page, by), 0);
        };
        target = isLevel(distance) ? QPointF(turned(across, from.x(), distance.x()), from.y())
                                   : QPointF(from.x(), turned(down, from.y(), distance.y()));
    }
    dragging_ = true;
    delegate_.notify(&ScrollViewDelegate::scrollViewWillBeginDragging, *this);
    dragging_ = false;
    showIndicators();
    glide(Motion::Settling, target, paging_ ? kGlideDuration : kWheelDuration);
    delegate_.notify(&ScrollViewDelegate::scrollViewDidEndDragging, *this, true);
    return true;
}

void ScrollView::showIndicators() {
    if (showsIndicators_)
        indicatorTimer_.start(kIndicatorTime, [this] { setNeedsDisplay(); });
}

void ScrollView::drawOverSubviews(QPainter& painter, const QRectF& bounds) {
    if (!indicatorTimer_.isActive())
        return;
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0, 70), 1));
    painter.setBrush(QColor(255, 255, 255, 130));
    constexpr double kInset = kIndicatorThickness + 3;
    if (const ScrollRange down = range(Qt::Vertical); down.high > down.low) {
        const auto [start, length] = indicatorSpan(down, bounds.y());
        painter.drawRoundedRect(QRectF(bounds.right() - kInset, bounds.y() + start, kIndicatorThickness, length), 2, 2);
    }
    if (const ScrollRange across = range(Qt::Horizontal); across.high > across.low) {
        const auto [start, length] = indicatorSpan(across, bounds.x());
        painter.drawRoundedRect(QRectF(bounds.x() + start, bounds.bottom() - kInset, length, kIndicatorThickness), 2,
                                2);
    }
    painter.restore();
}

View* ScrollView::zoomedView() const {
    const auto delegate = delegate_.lock();
    return delegate ? delegate->viewForZooming(const_cast<ScrollView&>(*this)) : nullptr;
}

double ScrollView::zoomScale() const {
    const View* view = zoomedView();
    return view ? std::hypot(view->transform().m11(), view->transform().m12()) : 1;
}

void ScrollView::setZoomRange(double minimum, double maximum) {
    minimumZoom_ = minimum;
    maximumZoom_ = std::max(minimum, maximum);
}

void ScrollView::zoom(double scale, QPointF point, QPointF place) {
    const auto view = retained(zoomedView());
    if (!view || !(scale > 0))
        return;
    const bool wasZooming = std::exchange(zooming_, true);
    view->setTransform(scaling(std::clamp(scale, minimumZoom_, maximumZoom_)));
    view->setCenter(QRectF({}, view->frame().size()).center());
    setContentSize(view->frame().size());
    setContentOffset(clampedOffset(view->mapTo(this, point) - place));
    delegate_.notify(&ScrollViewDelegate::scrollViewDidZoom, *this);
    zooming_ = wasZooming;
    // The delegate centres the view in its layout, which must be part of any animation.
    setNeedsLayout();
    layoutIfNeeded();
}

void ScrollView::animateZoom(double scale, QPointF point, bool animated) {
    const auto changes = [&] { zoom(scale, point, QRectF({}, size()).center()); };
    if (!animated) {
        changes();
        return;
    }
    animate(kGlideDuration, changes,
            base::tied(this, [this](bool) { delegate_.notify(&ScrollViewDelegate::scrollViewDidEndZooming, *this); }));
}

void ScrollView::setZoomScale(double scale, bool animated) {
    if (const View* view = zoomedView())
        animateZoom(scale, view->mapFrom(this, bounds().center()), animated);
}

void ScrollView::zoomToRect(const QRectF& rect, bool animated) {
    animateZoom(rect.isEmpty() ? maximumZoom_ : std::min(width() / rect.width(), height() / rect.height()),
                rect.center(), animated);
}

void ScrollView::followPinch(PinchGesture& pinch) {
    switch (pinch.state()) {
    case GestureRecognizer::State::Began:
        zooming_ = true;
        pinchedPoint_ = pinch.location(zoomedView());
        break;
    case GestureRecognizer::State::Changed:
        zoom(zoomScale() * pinch.scale(), pinchedPoint_, pinch.location(this) - contentOffset());
        pinch.setScale(1);
        break;
    default:
        zooming_ = false;
        pulled_ = contentOffset();
        delegate_.notify(&ScrollViewDelegate::scrollViewDidEndZooming, *this);
    }
}

}  // namespace ui
