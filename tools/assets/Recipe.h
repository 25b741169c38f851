#pragma once

#include "assets/Layer.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace art {

/// What a recipe draws on.
struct Surface {
    QPainter& painter;    ///< In points, over a transparent sheet of the layer's own.
    QRectF box;           ///< Where the layer goes: the whole picture, unless the manifest placed it.
    bool sized;           ///< Whether the manifest gave the box's size, and did not leave it to the recipe.
    double scale;         ///< Pixels to a point.
    QColor& ink;          ///< The colour of the icons and text from here on; a button sets what reads well on it.
    const QImage& below;  ///< The layers so far, for a recipe that reworks them.

    double shortSide() const { return std::min(box.width(), box.height()); }
    QSize pixelSize() const { return (box.size() * scale).toSize(); }
};

/// Makes a recipe known to the manifests. Any file of a builder may hold some:
///
///     const Recipe kDot("dot", [](Surface& surface, const Layer& layer) { ... });
struct Recipe {
    using Draw = std::function<void(Surface&, const Layer&)>;

    Recipe(const QString& name, Draw draw);
    /// Throws Error for an unknown name.
    static const Draw& named(const QString& name);
};

// For recipes to build on.

/// The sample photograph whose file name starts with `name`, cut to fill `pixels`. `focus` is the point of it, from 0
/// to 1 each way, that should be in the middle.
QImage photograph(const QString& name, QSize pixels, QPointF focus = {0.5, 0.5}, double zoom = 1);

/// The outline of a Material icon whose design square fills `box`.
QPainterPath iconPath(const QString& name, const QRectF& box);

/// Close to a Gaussian blur with that deviation in pixels; the bitmap has four bytes to a pixel.
void blur(QImage& bitmap, double sigma);

}  // namespace art
