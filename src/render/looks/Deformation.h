#pragma once

#include "render/looks/Look.h"

namespace render {

enum class Deformation { BigFace, SuperChin, Whirl, Tunnel };

/// The place from which a pixel of a picture of that size takes its colour.
QPointF deformationSource(Deformation deformation, QSize picture, QPoint pixel);

/// Two RGBA textures that hold the source of every pixel. The first has, for x and then for y, the whole pixels in
/// 255ths of the side and the fraction of a pixel; the second has what those 255ths dropped, for x and for y.
/// None when there is no memory for them.
Textures createDisplacementTextures(Deformation deformation, QSize picture);

}  // namespace render
