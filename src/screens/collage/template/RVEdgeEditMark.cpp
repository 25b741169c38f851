#include "screens/collage/template/RVEdgeEditMark.h"

#include "common/ImageTools.h"
#include "platform/base/Log.h"

namespace {

struct Seat {
    const char* picture;
    QPointF position;
};

Seat seatOn(const RVStitchLayoutEditHandler& edge, double inset) {
    const QRectF& zone = edge.appressedZone;
    if (edge.isHoriz()) {
        if (collage::isAt(zone.right(), 1))
            return {"layoutEditMark_HR.png", {1 - inset, zone.y()}};
        if (collage::isAt(zone.left(), 0))
            return {"layoutEditMark_HL.png", {inset, zone.y()}};
        return {"layoutEditMark_HM.png", zone.center()};
    }
    if (collage::isAt(zone.bottom(), 1))
        return {"layoutEditMark_VB.png", {zone.x(), 1 - inset}};
    if (collage::isAt(zone.top(), 0))
        return {"layoutEditMark_VT.png", {zone.x(), inset}};
    return {"layoutEditMark_VC.png", zone.center()};
}

}  // namespace

RVEdgeEditMark::RVEdgeEditMark(const RVStitchLayoutEditHandler& edge, double inset, Dragged dragged)
    : ImageView(rvImageNamed(seatOn(edge, inset).picture)), defaultPos_(seatOn(edge, inset).position),
      dragged_(std::move(dragged)) {
    setUserInteractionEnabled(true);
    setExclusiveTouch(true);
}

QPointF RVEdgeEditMark::position(const RVStitchLayoutRes& layout, int edge) const {
    const RVStitchLayoutEditHandler& handler = layout.edgeEditHandlers[edge];
    const QPointF moved = defaultPos_ + handler.curOffset;
    const auto affectsThis = [edge](const auto& other) { return other.affectedHandlers.contains(edge); };
    if (std::ranges::none_of(layout.edgeEditHandlers, affectsThis))
        return moved;
    if (handler.cellsBefore().size() != 1) {
        base::logWarning("The affected handler %d is wrong!!", edge);
        return moved;
    }
    const QPointF middle = layout.grids[*handler.cellsBefore().begin()].center();
    return handler.isHoriz() ? QPointF(middle.x(), moved.y()) : QPointF(moved.x(), middle.y());
}

void RVEdgeEditMark::touchesMoved(const ui::Touches& touches) {
    dragged_(touches.front()->location(this) - touches.front()->previousLocation(this));
}
