#pragma once

#include "platform/device/Hardware.h"

#include <QFont>

namespace ui {
class View;
}  // namespace ui

namespace common {

/// Turns the view further by the angle between two upright orientations, so that it stays upright for the user.
void updateOrientation(ui::View& view, device::Orientation from, device::Orientation to, bool animated = true);

/// The interface's typeface, which covers every language that we show.
QFont localizableFontOfSize(double size);

}  // namespace common
