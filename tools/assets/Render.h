#pragma once

#include "assets/Manifest.h"

#include <QImage>

namespace art {

/// Draws the layers, one over the other, with the properties that all layers have: place, turn, shadow and blending.
QImage render(Picture picture);

/// The pictures side by side with their names, for a person to look over.
QImage contactSheet(const std::vector<Picture>& pictures);

}  // namespace art
