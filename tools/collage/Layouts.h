#pragma once

#include "collage/RVStitchRes.h"

#include <stdexcept>

namespace choices {

/// A fault in the description.
struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The cells of a nest such as "(3 2[1 1])", in the unit square. Their sides are exact in single precision.
std::vector<QRectF> cellsOf(const QString& nest);
/// The edges between cells, each knowing the inner edges whose handles must follow it.
std::vector<RVStitchLayoutEditHandler> edgesOf(const std::vector<QRectF>& cells);

/// The size of the view in which free slots lie.
inline constexpr QSizeF kFreeArea{576, 768};
std::vector<RVStitchFreeLayoutGrid> slotsOf(const QString& arrangement, int count, double tiltDegrees);

}  // namespace choices
