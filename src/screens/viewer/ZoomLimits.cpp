#include "screens/viewer/ZoomLimits.h"

#include <algorithm>

namespace viewer {

double ZoomLimits::afterDoubleTap(double scale) const {
    const auto reaches = [scale](double limit) { return scale >= limit * (1 - 1e-6); };
    if (reaches(maximum))
        return needFit ? fit : minimum;
    return needFit && !reaches(fit) ? fit : maximum;
}

ZoomLimits zoomLimitsFor(QSizeF page, QSizeF content, bool isPanorama) {
    const auto ratio = [](double room, double side) { return side > 0 ? room / side : 1; };
    const auto isLandscape = [](QSizeF size) { return size.width() > size.height(); };
    const double across = ratio(page.width(), content.width());
    const double down = ratio(page.height(), content.height());
    const double fit = std::max(across, down);
    const bool needFit = !isPanorama && isLandscape(page) == isLandscape(content);
    const double growth = !needFit ? 1 : fit > 1 ? 2 : 3;
    return {.minimum = std::min(across, down), .fit = fit, .maximum = fit * growth, .needFit = needFit};
}

}  // namespace viewer
