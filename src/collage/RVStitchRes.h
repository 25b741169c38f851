#pragma once

#include "collage/RVStitchLayoutEditHandler.h"

#include <QColor>

/// Something that the collage maker offers to choose. Each kind is made from its entry in a resource list.
class RVStitchRes {
public:
    explicit RVStitchRes(const QVariantMap& entry);

    /// The icon while it is the one chosen.
    QString onIcon() const;

    QString icon;
};

/// The shape to which a template collage's background is cut.
class RVStitchFrameRes : public RVStitchRes {
public:
    explicit RVStitchFrameRes(const QVariantMap& entry);
    QString frameImagePath;
};

class RVStitchPatternRes : public RVStitchRes {
public:
    explicit RVStitchPatternRes(const QVariantMap& entry);
    QString patternImage;
};

class RVStitchColorRes : public RVStitchRes {
public:
    explicit RVStitchColorRes(const QVariantMap& entry);
    QColor color;
};

/// Its picture is named after its position in the list.
class RVStitchFreePuzzleBGRes : public RVStitchRes {
public:
    using RVStitchRes::RVStitchRes;
};

/// The size of a finished template collage, in pixels.
class RVStitchSizeRes : public RVStitchRes {
public:
    explicit RVStitchSizeRes(const QVariantMap& entry);
    QSize size;
};

class RVStitchBGCombinationRes : public RVStitchRes {
public:
    explicit RVStitchBGCombinationRes(const QVariantMap& entry);
    int frameID;
    int patternID;
    int colorID;
};

/// The cells of a template collage in the unit square, and the edges between them. Dragging an edge changes it.
class RVStitchLayoutRes : public RVStitchRes {
public:
    /// No drag makes a cell narrower or lower than this.
    static constexpr double kSmallestCell = 0.2;

    /// If an edge names a cell that does not exist, the layout gets no edges.
    explicit RVStitchLayoutRes(const QVariantMap& entry);

    int cellCount() const { return int(grids.size()); }
    /// Moves an edge across itself, by as much of `offset` as the shrinking cells allow.
    void moveEdge(int edge, QPointF offset);

    std::vector<QRectF> grids;
    std::vector<RVStitchLayoutEditHandler> edgeEditHandlers;
};

/// Where one photo of a free collage starts, in the points of its view.
struct RVStitchFreeLayoutGrid {
    /// "{{x, y}, {width, height}}|angle"
    static RVStitchFreeLayoutGrid fromText(const QString& text);

    QPointF pos;  ///< The centre.
    QSizeF size;
    double angle = 0;  ///< In half turns.
};

class RVStitchFreeLayoutRes : public RVStitchRes {
public:
    explicit RVStitchFreeLayoutRes(const QVariantMap& entry);
    std::vector<RVStitchFreeLayoutGrid> grids;
};

namespace collage {

/// "{r,g,b}" or "{r,g,b,a}", each from 0 to 255. With fewer components it is transparent.
QColor colorFromText(const QString& text);

}  // namespace collage
