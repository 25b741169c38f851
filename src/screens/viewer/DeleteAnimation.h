#pragma once

#include "platform/ui/View.h"

namespace viewer {

/// Shrinks a page away towards the Delete button, given in the coordinates of a screen of that size.
void flyToBin(ui::View& page, QSizeF screen, QPointF button);

}  // namespace viewer
