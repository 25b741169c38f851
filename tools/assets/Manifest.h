#pragma once

#include "assets/Layer.h"

#include <vector>

namespace art {

struct Picture {
    QString name;
    QSizeF size;     ///< In points.
    int scale = 2;   ///< Pixels to a point.
    QString origin;  ///< "file:line", for messages.
    std::vector<Layer> layers;

    /// The name in the bundle, which carries the scale.
    QString fileName() const;
};

/// The pictures of a manifest, with its definitions and variants written out. docs/art.md describes the language.
std::vector<Picture> readManifest(const QString& path);

}  // namespace art
