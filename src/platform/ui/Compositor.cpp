#include "platform/ui/Compositor.h"

#include "platform/ui/Track.h"
#include "platform/ui/View.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {
namespace {

constexpr double kInvisibleAlpha = 0.003;
/// Smoothing and snapping to pixels reach this many points beyond a view.
constexpr double kFringe = 2;
constexpr auto kSmooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

class SavedState {
public:
    explicit SavedState(QPainter& painter) : painter_(painter) { painter_.save(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { painter_.restore(); }

private:
    QPainter& painter_;
};

QRectF grown(const QRectF& rect, double by) {
    return rect.adjusted(-by, -by, by, by);
}

bool isAxisAligned(const QTransform& transform) {
    return (transform.m12() == 0 && transform.m21() == 0) || (transform.m11() == 0 && transform.m22() == 0);
}

/// Turns that cancel each other leave rounding errors, which would cost the quick and sharp way of drawing. On screen
/// an upright view also starts on a whole pixel.
void tidyTransform(QPainter& painter, bool snap) {
    const QTransform& t = painter.worldTransform();
    const auto tidy = [](double value) {
        return std::abs(value - std::round(value)) < 1e-6 ? std::round(value) : value;
    };
    QTransform linear(tidy(t.m11()), tidy(t.m12()), tidy(t.m21()), tidy(t.m22()), 0, 0);
    QPointF move(t.dx(), t.dy());
    if (snap && isAxisAligned(linear)) {
        const double density = painter.device()->devicePixelRatio();
        move = QPointF(std::round(move.x() * density), std::round(move.y() * density)) / density;
    }
    painter.setWorldTransform({linear.m11(), linear.m12(), linear.m21(), linear.m22(), move.x(), move.y()});
}

QPainterPath outline(const QRectF& bounds, double radius) {
    QPainterPath path;
    radius = std::min({radius, bounds.width() / 2, bounds.height() / 2});
    path.addRoundedRect(bounds, radius, radius);
    return path;
}

/// Rings that grow fainter outwards: as soft as a blur, at a fraction of its cost.
void paintShadow(QPainter& painter, const Shadow& shadow, const QRectF& bounds, double cornerRadius) {
    const int rings = std::clamp(qRound(shadow.radius * 2), 1, 12);
    const double step = 2 * shadow.radius / rings;
    const QRectF core = grown(bounds.translated(shadow.offset), -shadow.radius);
    if (core.isValid())
        painter.fillPath(outline(core, std::max(0.0, cornerRadius - shadow.radius)), shadow.color);
    for (int ring = 0; ring < rings && step > 0; ++ring) {
        QColor color = shadow.color;
        color.setAlphaF(static_cast<float>(color.alphaF() * ease(Curve::EaseInOut, 1 - (ring + 0.5) / rings)));
        const double reach = (ring + 0.5) * step;
        painter.strokePath(outline(grown(core, reach), std::max(0.0, cornerRadius - shadow.radius) + reach),
                           QPen(color, step));
    }
}

QPointF towards(Edge edge, QSizeF size) {
    switch (edge) {
    case Edge::Bottom: return {0, size.height()};
    case Edge::Right: return {size.width(), 0};
    case Edge::Top: return {0, -size.height()};
    case Edge::Left: break;
    }
    return {-size.width(), 0};
}

/// The old picture peels upwards, showing its shaded back.
void paintCurl(QPainter& painter, const QImage& old, const QRectF& bounds, double progress) {
    const double flat = 1 - progress;
    painter.drawImage(QRectF(bounds.topLeft(), QSizeF(bounds.width(), bounds.height() * flat)), old,
                      QRectF(0, 0, old.width(), old.height() * flat));
    const double fold = bounds.top() + bounds.height() * flat;
    const double flap = std::min(progress, 0.35) * bounds.height();
    QLinearGradient back(0, fold - flap, 0, fold);
    back.setStops({{0, QColor(235, 235, 235)}, {0.7, QColor(200, 200, 200)}, {1, QColor(90, 90, 90)}});
    painter.fillRect(QRectF(bounds.left(), fold - flap, bounds.width(), flap), back);
}

QImage clearLayer(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

}  // namespace

QRectF Compositor::ownExtent(const View& view, const QRectF& bounds) {
    QRectF extent = bounds;
    if (view.contents_ && !view.clips_)
        extent |= placeContent(view.contents_.size(), bounds, view.contentMode_);
    if (view.shadow_.color.alpha() > 0)
        extent |= grown(bounds.translated(view.shadow_.offset), view.shadow_.radius);
    return extent;
}

QRectF Compositor::survey(View& view, const QTransform& parentToRoot, const QRectF& clip, Changes& changes) {
    const Appearance look = view.presentation();
    const bool moving =
        !view.hidden_ && std::ranges::any_of(view.tracks_, [](const Track& track) { return !track.run->isOver(); });
    const QTransform toRoot = view.toSuperview(look) * parentToRoot;
    QRectF area;
    if (!view.hidden_ && look.alpha > kInvisibleAlpha) {
        area = grown(toRoot.mapRect(ownExtent(view, look.bounds)), kFringe) & clip;
        const QRectF innerClip = view.clips_ ? area : clip;
        for (const auto& subview : view.subviews_) {
            if (!innerClip.isEmpty())
                area |= survey(*subview, toRoot, innerClip, changes);
        }
    }
    // One that is out of sight may be on its way in, unless it only turns on the spot.
    const bool mayArrive = view.hasAnimation(QStringLiteral("opacity")) || look.center != view.center() ||
                           look.bounds != view.bounds() || look.alpha != view.alpha() ||
                           view.hasAnimation(QStringLiteral("transform"));
    changes.animating |= moving && (!area.isEmpty() || mayArrive);
    if (std::exchange(view.damaged_, false) || moving)
        changes.area += QRegion(view.paintedArea_.toAlignedRect()) + area.toAlignedRect();
    return view.paintedArea_ = area;
}

Compositor::Changes Compositor::takeChanges(View& root) {
    Changes changes;
    survey(root, {}, root.frame(), changes);
    return changes;
}

void Compositor::paintFrame(View& root, QPainter& painter, const QRectF& area) {
    const SavedState saved(painter);
    painter.setRenderHints(kSmooth);
    Compositor(true, area).paintPlaced(root, painter);
}

void Compositor::renderModel(View& root, QPainter& painter) {
    const SavedState saved(painter);
    painter.setRenderHints(kSmooth);
    painter.translate(-root.bounds().topLeft());
    Compositor(false, {}).paintInOwnSpace(root, root.look_, painter);
}

void Compositor::paintPlaced(View& view, QPainter& painter) const {
    if (view.hidden_ || (onScreen_ && !view.paintedArea_.intersects(area_)))
        return;
    const Appearance look = onScreen_ ? view.presentation() : view.look_;
    if (look.alpha <= kInvisibleAlpha || !look.transform.isInvertible())
        return;
    const QTransform outer = painter.worldTransform();
    const double outerOpacity = painter.opacity();
    painter.setWorldTransform(view.toSuperview(look), true);
    tidyTransform(painter, onScreen_);
    painter.setOpacity(outerOpacity * look.alpha);
    paintInOwnSpace(view, look, painter);
    painter.setOpacity(outerOpacity);
    painter.setWorldTransform(outer);
}

void Compositor::paintInOwnSpace(View& view, const Appearance& look, QPainter& painter) const {
    if (view.shadow_.color.alpha() > 0)
        paintShadow(painter, view.shadow_, look.bounds, view.cornerRadius_);

    const auto transition = std::ranges::find_if(view.tracks_, [](const Track& t) { return t.outgoing.has_value(); });
    if (onScreen_ && transition != view.tracks_.end())
        paintTransition(view, look, *transition, painter);
    else
        paintClipped(view, look, painter);

    if (const double width = view.borderWidth_; width > 0) {
        QPainterPath ring = outline(look.bounds, view.cornerRadius_);
        if (const QRectF inside = grown(look.bounds, -width); inside.isValid())
            ring.addPath(outline(inside, std::max(0.0, view.cornerRadius_ - width)));
        painter.fillPath(ring, view.borderColor_);
    }
}

void Compositor::paintTransition(View& view, const Appearance& look, const Track& track, QPainter& painter) const {
    const Transition& transition = track.outgoing->transition;
    const QImage& old = track.outgoing->picture;
    const double progress = track.run->progress();
    const QRectF& bounds = look.bounds;
    const QPointF travel = towards(transition.edge, bounds.size());
    // The content is not where the survey found it, so all of it is drawn.
    const Compositor whole(true, view.paintedArea_);
    const auto paintNew = [&](QPointF offset) {
        const SavedState saved(painter);
        painter.translate(offset);
        painter.setClipRect(bounds, Qt::IntersectClip);
        whole.paintClipped(view, look, painter);
    };
    const auto paintOld = [&](QPointF offset) { painter.drawImage(bounds.translated(offset.toPoint()), old); };

    const SavedState saved(painter);
    painter.setClipRect(bounds, Qt::IntersectClip);
    switch (transition.kind) {
    case Transition::Kind::Fade:
        paintNew({});
        painter.setOpacity(painter.opacity() * (1 - progress));
        paintOld({});
        break;
    case Transition::Kind::Push:
    case Transition::Kind::Cover:
        paintOld(transition.kind == Transition::Kind::Push ? -travel * progress : QPointF());
        paintNew(travel * (1 - progress));
        break;
    case Transition::Kind::Reveal:
        paintNew({});
        paintOld(travel * progress);
        break;
    case Transition::Kind::CurlUp:
        paintNew({});
        paintCurl(painter, old, bounds, progress);
        break;
    case Transition::Kind::Flip:
        painter.translate(bounds.center());
        painter.scale(std::max(0.01, std::abs(1 - 2 * progress)), 1);
        painter.translate(-bounds.center());
        progress < 0.5 ? paintOld({}) : paintNew({});
        break;
    }
}

void Compositor::paintClipped(View& view, const Appearance& look, QPainter& painter) const {
    const bool softEdge = view.clips_ && (view.cornerRadius_ > 0 || !isAxisAligned(painter.worldTransform()));
    if (softEdge || view.mask_) {
        paintThroughLayer(view, look, painter);
    } else if (view.clips_) {
        const SavedState saved(painter);
        painter.setClipRect(look.bounds, Qt::IntersectClip);
        paintContent(view, look, painter);
    } else {
        paintContent(view, look, painter);
    }
}

// QPainter's clip has jagged edges, so the content goes into a picture first. That covers only what can be seen.
void Compositor::paintThroughLayer(View& view, const Appearance& look, QPainter& painter) const {
    const double density = painter.device()->devicePixelRatio();
    const QTransform toPixels = painter.worldTransform() * QTransform::fromScale(density, density);
    QRectF visible(QPointF(), QSizeF(painter.viewport().size()) * density);
    if (painter.hasClipping())
        visible &= toPixels.mapRect(painter.clipBoundingRect());
    const QRect place = (toPixels.mapRect(look.bounds) & visible).toAlignedRect();
    if (place.isEmpty())
        return;

    const QTransform toLayer = toPixels * QTransform::fromTranslate(-place.x(), -place.y());
    const auto layerOf = [&](const auto& paint) {
        QImage layer = clearLayer(place.size());
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(kSmooth);
        layerPainter.setWorldTransform(toLayer);
        paint(layerPainter);
        return layer;
    };
    const QImage layer = layerOf([&](QPainter& content) {
        paintContent(view, look, content);
        if (!view.mask_)
            return;
        content.resetTransform();
        content.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        content.drawImage(0, 0, layerOf([&](QPainter& mask) { view.mask_.draw(mask, look.bounds); }));
    });

    const SavedState saved(painter);
    painter.setWorldTransform(QTransform::fromTranslate(place.x(), place.y()) * scaling(1 / density));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setBrushOrigin(0, 0);
    painter.fillPath(toLayer.map(outline(look.bounds, view.clips_ ? view.cornerRadius_ : 0)), QBrush(layer));
}

void Compositor::paintContent(View& view, const Appearance& look, QPainter& painter) const {
    const QRectF& bounds = look.bounds;
    if (look.background.alpha() > 0) {
        if (view.cornerRadius_ > 0 && !view.clips_) {
            painter.fillPath(outline(bounds, view.cornerRadius_), look.background);
        } else {
            // Hard edges let upright neighbours meet without a seam.
            painter.setRenderHint(QPainter::Antialiasing, !isAxisAligned(painter.worldTransform()));
            painter.fillRect(bounds, look.background);
            painter.setRenderHint(QPainter::Antialiasing);
        }
    }
    if (view.pattern_)
        view.pattern_.draw(painter, bounds);
    if (view.contents_)
        view.contents_.draw(painter, placeContent(view.contents_.size(), bounds, view.contentMode_));
    if (typeid(view) != typeid(View) && !bounds.isEmpty()) {
        const SavedState saved(painter);
        if (isAxisAligned(painter.worldTransform()))
            painter.setClipRect(grown(bounds, 1), Qt::IntersectClip);
        view.draw(painter, bounds);
    }
    for (const auto& subview : view.subviews_)
        paintPlaced(*subview, painter);
    if (onScreen_)
        view.drawOverSubviews(painter, bounds);
}

}  // namespace ui
