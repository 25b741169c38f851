#pragma once

#include <QRectF>
#include <QVariantMap>

#include <vector>

namespace camera {

struct Face {
    /// From 0 to 1 of the preview, with y counted from the bottom.
    QRectF rect;
    int smileLevel = 0;

    bool looksCheerful() const { return smileLevel >= 1; }
    bool smiles() const { return smileLevel >= 2; }
};

using Faces = std::vector<Face>;

/// Reads the user info of the media session's face notification. Only faces that lie wholly in the visible part of the
/// frame count.
Faces visibleFaces(const QVariantMap& detection, const QRectF& visible);

/// The faces that were found, but in the places already shown where they have hardly moved, so that marks keep still.
Faces steadied(Faces found, const Faces& shown);

}  // namespace camera
