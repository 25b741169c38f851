#pragma once

#include "platform/base/Object.h"
#include "platform/image/Image.h"

namespace collage {

/// What lies behind the cells of a template collage or a joined strip: positions among the collage resources, with
/// kNotFound for none. With no resources to choose from, stepping and shuffling change nothing.
struct Background {
    /// A pattern and a colour exclude each other.
    void selectPattern(int index);
    void selectColor(int index);

    /// Takes the frame, pattern and colour of the combination `steps` away from the current one, round and round.
    void stepCombination(int steps);
    /// A pattern or a colour, each half of the time.
    void shuffleFill();

    /// Covers the rectangle with the colour, and with the pattern at one of its points to a unit.
    void paintFill(QPainter& painter, const QRectF& area) const;
    /// The fill in a picture of that many pixels, cut to the shape of the frame.
    image::Image framedPicture(QSize size) const;

    int bgCombinationID = 0;
    int frameID = kNotFound;
    int patternID = kNotFound;
    int colorID = kNotFound;
};

/// The size at which a frame picture holds a whole number of its tiles and still fits in `target`.
QSizeF wholeTileSize(QSizeF frame, QSizeF target);

}  // namespace collage
