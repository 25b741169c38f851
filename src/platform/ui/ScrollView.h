#pragma once

#include "platform/ui/Gestures.h"
#include "platform/ui/ScrollMotion.h"
#include "platform/ui/View.h"

namespace ui {

class ScrollView;

/// The wheel is reported as a drag that ends at once, and then decelerates.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    /// At every change of the offset, whatever caused it, before the call that made it returns.
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    /// The velocity is the offset's, in points a millisecond. The target may be changed.
    virtual void scrollViewWillEndDragging(ScrollView&, QPointF /*velocity*/, QPointF& /*target*/) {}
    virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) {}
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}

    virtual View* viewForZooming(ScrollView&) { return nullptr; }
    virtual void scrollViewDidZoom(ScrollView&) {}
    virtual void scrollViewDidEndZooming(ScrollView&) {}
};

/// Shows part of a larger content. Its offset is the origin of its bounds, and shows overscroll too. Touches on it go
/// no further up the responder chain. One inside another leaves it the drags that it cannot follow itself.
class ScrollView : public View {
public:
    explicit ScrollView(const QRectF& frame = {});

    void setDelegate(Weak<ScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

    QSizeF contentSize() const { return contentSize_; }
    /// Brings the offset back into range, unless the user is moving it.
    void setContentSize(QSizeF size);
    QMarginsF contentInsets() const { return insets_; }
    void setContentInsets(const QMarginsF& insets);
    QPointF contentOffset() const { return bounds().topLeft(); }
    /// It is not clamped, and ends any motion.
    void setContentOffset(QPointF offset, bool animated = false);
    void scrollRectToVisible(const QRectF& rect, bool animated = false);
    QPointF clampedOffset(QPointF offset) const;

    bool isScrollEnabled() const { return pan_->isEnabled(); }
    void setScrollEnabled(bool enabled) { pan_->setEnabled(enabled); }
    void setPagingEnabled(bool enabled) { paging_ = enabled; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Along these axes it bounces even when the content fits.
    void setAlwaysBounces(Qt::Orientations axes) { alwaysBounces_ = axes; }
    void setShowsScrollIndicators(bool shows) { showsIndicators_ = shows; }

    /// A finger is on it.
    bool isTracking() const { return pan_->touchCount() > 0; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return motion_ == Motion::Coasting || motion_ == Motion::Settling; }
    bool isZooming() const { return zooming_; }
    const std::shared_ptr<PanGesture>& panGesture() const { return pan_; }

    /// Zooming scales the delegate's view, and makes its frame the content.
    double zoomScale() const;
    void setZoomScale(double scale, bool animated = false);
    double minimumZoomScale() const { return minimumZoom_; }
    double maximumZoomScale() const { return maximumZoom_; }
    void setZoomRange(double minimum, double maximum);
    /// The rectangle is in the zoomed view's coordinates.
    void zoomToRect(const QRectF& rect, bool animated = false);

    View* hitTest(QPointF point) override;
    bool scrollWheel(QPointF distance) override;
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches&) override {}

protected:
    void boundsDidChange(const QRectF& old) override;
    void drawOverSubviews(QPainter& painter, const QRectF& bounds) override;

private:
    enum class Motion { None, Coasting, Settling, Animating };

    ScrollRange range(Qt::Orientation axis) const;
    bool canMove(QPointF direction) const;
    bool wantsDrag() const;
    void moveTo(QPointF offset);
    void keepInRange();
    void followPan();
    void endDrag(QPointF velocity);
    void coast(QPointF velocity);
    void glide(Motion motion, QPointF target, double duration);
    void stopMotion();
    void endMotion();
    void showIndicators();

    View* zoomedView() const;
    void followPinch(PinchGesture& pinch);
    /// Shows a point of the zoomed view at a place in the visible area.
    void zoom(double scale, QPointF point, QPointF place);
    void animateZoom(double scale, QPointF point, bool animated);

    Weak<ScrollViewDelegate> delegate_;
    std::shared_ptr<PanGesture> pan_;
    QSizeF contentSize_{0, 0};
    QMarginsF insets_;
    bool paging_ = false;
    bool bounces_ = true;
    Qt::Orientations alwaysBounces_;
    bool showsIndicators_ = true;

    bool dragging_ = false;
    /// Where the finger would have put the offset, were there no ends.
    QPointF pulled_;
    Motion motion_ = Motion::None;
    QPointF target_;
    /// A finger has stopped the coasting, and has not dragged yet.
    bool caught_ = false;
    base::Timer frames_{this};
    base::Timer indicatorTimer_{this};

    double minimumZoom_ = 1;
    double maximumZoom_ = 1;
    bool zooming_ = false;
    QPointF pinchedPoint_;
};

}  // namespace ui
