#include "screens/gallery/GridMetrics.h"

#include <algorithm>
#include <cmath>

namespace gallery {
namespace {

int wholeRowsIn(const GridMetrics& grid) {
    return static_cast<int>(grid.size.height() / grid.rowHeight());
}

}  // namespace

int GridMetrics::columns() const {
    return std::max(1, static_cast<int>(size.width() / (thumbSide() + kGap)));
}

double GridMetrics::columnLeft(int column) const {
    const double pitch = thumbSide() + kGap;
    return std::round((size.width() - pitch * columns() + kGap) / 2) + pitch * column;
}

bool GridMetrics::fitsAtOnce(int itemCount) const {
    return wholeRowsIn(*this) * columns() >= itemCount;
}

double GridMetrics::offsetShowing(int index, int itemCount) const {
    const int above = isLandscape() ? 1 : wholeRowsIn(*this) / 3;
    const int below = isLandscape() ? 2 : wholeRowsIn(*this) - above;
    const int row = index / columns();
    const int rows = rowsFor(itemCount);
    return std::max(0, row + below < rows ? row - above : rows - below - 1) * rowHeight();
}

int GridMetrics::followScroll(int index, double offset, int visibleRows) const {
    const double slack = isLandscape() ? 34 : 44;
    const int first = std::max(0, static_cast<int>(std::floor((offset - slack) / rowHeight())));
    const int row = (index + 1) / columns();
    return index + (std::clamp(row, first, first + visibleRows) - row) * columns();
}

}  // namespace gallery
