#pragma once

#include <QRectF>
#include <QVariantMap>

#include <optional>
#include <set>
#include <vector>

namespace collage {

/// Dragging adds up rounding errors, so places in the unit square count as equal within this.
bool isAt(double coordinate, double place);

/// The edge that two cells share, as a rectangle without width or without height; or, of two such segments that
/// lie on one line and touch, the segment that covers both.
std::optional<QRectF> sharedEdge(const QRectF& first, const QRectF& second);

}  // namespace collage

/// An edge of a template layout that can be dragged, with the cells on either side of it. It is in the layout's unit
/// square.
class RVStitchLayoutEditHandler {
public:
    static RVStitchLayoutEditHandler fromDict(const QVariantMap& entry);
    QVariantMap toDict() const;

    /// The edges between these cells, with the pieces of one line merged. None affects another.
    static std::vector<RVStitchLayoutEditHandler> calcHandlers(const std::vector<QRectF>& grids);

    bool isHoriz() const { return appressedZone.height() == 0; }
    /// The cells above or left of the edge, and those below or right of it.
    const std::set<int>& cellsBefore() const { return isHoriz() ? topCells : leftCells; }
    const std::set<int>& cellsAfter() const { return isHoriz() ? bottomCells : rightCells; }

    QRectF appressedZone;  ///< Where the edge lies before any drag.
    std::set<int> leftCells;
    std::set<int> rightCells;
    std::set<int> topCells;
    std::set<int> bottomCells;
    /// The edges whose handles are centred again on their one top or left cell when this edge moves.
    std::set<int> affectedHandlers;
    QPointF curOffset;  ///< How far it has been dragged.

private:
    /// Takes in a piece that continues this edge. False for any other.
    bool absorb(const RVStitchLayoutEditHandler& other);
};
