#pragma once

#include <QSizeF>

namespace gallery {

/// How thumbnails are laid out in a grid of some size.
struct GridMetrics {
    static constexpr double kGap = 10;

    explicit GridMetrics(QSizeF gridSize = {0, 0}) : size(gridSize) {}
    bool operator==(const GridMetrics&) const = default;

    bool isLandscape() const { return size.width() > size.height(); }
    bool isSmallMode() const { return size.width() + size.height() < 1300; }
    double thumbSide() const { return isSmallMode() ? 78 : 117; }
    double rowHeight() const { return thumbSide() + 8; }
    /// At least one.
    int columns() const;
    int rowsFor(int items) const { return (items + columns() - 1) / columns(); }
    /// The columns are centred as a block.
    double columnLeft(int column) const;

    /// The offset that brings an item's row into view, before it is limited to the content.
    double offsetShowing(int index, int itemCount) const;
    bool fitsAtOnce(int itemCount) const;
    /// Moves the current item by whole rows, so that it stays in or next to the visible ones.
    int followScroll(int index, double offset, int visibleRows) const;

    QSizeF size;
};

}  // namespace gallery
