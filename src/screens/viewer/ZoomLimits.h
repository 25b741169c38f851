#pragma once

#include <QSizeF>

namespace viewer {

/// How far a page lets its content be zoomed.
struct ZoomLimits {
    double minimum = 1;  ///< The whole content fits the page.
    double fit = 1;      ///< The content fills the page.
    double maximum = 1;
    /// Page and content lie the same way, so the content may grow beyond filling the page.
    bool needFit = false;

    /// Where a double tap leads from a scale.
    double afterDoubleTap(double scale) const;
};

ZoomLimits zoomLimitsFor(QSizeF page, QSizeF content, bool isPanorama = false);

}  // namespace viewer
