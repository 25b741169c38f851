#pragma once

#include "collage/RVStitchRes.h"
#include "platform/ui/ImageView.h"

/// The handle by which one edge of a template layout is dragged.
class RVEdgeEditMark : public ui::ImageView {
public:
    /// Hears of each step of a drag, in points.
    using Dragged = std::function<void(QPointF step)>;

    /// A handle at the rim of the collage is `inset` away from it, as a fraction of the unit square.
    RVEdgeEditMark(const RVStitchLayoutEditHandler& edge, double inset, Dragged dragged);

    /// Where it belongs in the layout's unit square.
    QPointF position(const RVStitchLayoutRes& layout, int edge) const;

    void touchesBegan(const ui::Touches&) override {}
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches&) override {}
    void touchesCancelled(const ui::Touches&) override {}

private:
    QPointF defaultPos_;
    Dragged dragged_;
};
