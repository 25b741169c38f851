#pragma once

#include <QRectF>

namespace share {

/// Where the parts of the share chooser lie. All but the panel are in the panel's coordinates.
struct ChooserLayout {
    ChooserLayout(QSizeF screen, bool singleItem);

    int pageCount(int targets) const;
    /// In the grid's content.
    QPointF originOfTarget(int index) const;

    QRectF panel;
    QRectF grid;
    QRectF pageControl;
    QRectF oneTap;
    QRectF cancel;

private:
    int columns_;
    double columnPitch_;
};

}  // namespace share
