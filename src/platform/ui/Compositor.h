#pragma once

#include "platform/ui/Animation.h"

#include <QRegion>

class QPainter;

namespace ui {

class View;
struct Track;

/// Draws view trees, and finds what has changed in them. Private to the layer.
class Compositor {
public:
    struct Changes {
        QRegion area;            ///< In the root's coordinates.
        bool animating = false;  ///< Whether anything that can be seen is on the move.
    };

    /// What has changed since the last call. It also notes where each view lies, for paintFrame().
    static Changes takeChanges(View& root);

    /// Draws the tree as it looks at this moment, skipping what lies outside `area`.
    static void paintFrame(View& root, QPainter& painter, const QRectF& area);

    /// Draws the tree as its getters describe it.
    static void renderModel(View& root, QPainter& painter);

private:
    Compositor(bool onScreen, const QRectF& area) : onScreen_(onScreen), area_(area) {}

    static QRectF survey(View& view, const QTransform& parentToRoot, const QRectF& clip, Changes& changes);
    static QRectF ownExtent(const View& view, const QRectF& bounds);

    void paintPlaced(View& view, QPainter& painter) const;
    void paintInOwnSpace(View& view, const Appearance& look, QPainter& painter) const;
    void paintTransition(View& view, const Appearance& look, const Track& track, QPainter& painter) const;
    void paintClipped(View& view, const Appearance& look, QPainter& painter) const;
    void paintThroughLayer(View& view, const Appearance& look, QPainter& painter) const;
    void paintContent(View& view, const Appearance& look, QPainter& painter) const;

    bool onScreen_;
    QRectF area_;
};

}  // namespace ui
