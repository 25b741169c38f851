#include "assets/Recipe.h"
#include "platform/image/Palette.h"

#include <QPainterPath>

#include <cmath>

namespace art {
namespace {

using namespace palette;

constexpr double kSoftCorner = 8;

QPen penOf(const QBrush& brush, double width) {
    return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QRectF shrunk(const QRectF& box, double by) {
    return box.adjusted(by, by, -by, -by);
}

QRectF centredSquare(const Surface& surface) {
    QRectF square(0, 0, surface.shortSide(), surface.shortSide());
    square.moveCenter(surface.box.center());
    return square;
}

/// `radii` run clockwise from the top left corner, and repeat when there are fewer than four.
QPainterPath roundedRectangle(const QRectF& box, const QList<double>& radii) {
    const auto diameter = [&](int corner) {
        return std::clamp(2 * radii[corner % radii.size()], 0.0, std::max(0.0, std::min(box.width(), box.height())));
    };
    QPainterPath path(QPointF(box.left(), box.top() + diameter(0) / 2));
    for (int corner = 0; corner < 4; ++corner) {
        const double d = diameter(corner);
        const QPointF origin(corner == 1 || corner == 2 ? box.right() - d : box.left(),
                             corner >= 2 ? box.bottom() - d : box.top());
        if (d > 0)
            path.arcTo({origin, QSizeF(d, d)}, 180 - 90 * corner, -90);
        else
            path.lineTo(origin);
    }
    path.closeSubpath();
    return path;
}

/// A rounded rectangle with a point on one side; the point lies inside `box`.
QPainterPath balloon(const QRectF& box, const QList<double>& radii, const Layer& layer) {
    static const QMap<QString, QPointF> directions{
        {"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    const QPointF out = directions.value(layer.text("arrow"));
    if (out.isNull())
        throw Error("arrow is one of " + directions.keys().join(", "));
    const double length = layer.number("arrowSize", 8);
    const bool vertical = out.x() == 0;
    const double side = vertical ? box.width() : box.height();
    const QPointF along = vertical ? QPointF(1, 0) : QPointF(0, 1);
    const QPointF tip = box.center() + out * (vertical ? box.height() : box.width()) / 2 +
                        along * (layer.number("arrowAt", side / 2, side) - side / 2);
    const double overlap = length + 1;
    QPainterPath point;
    point.addPolygon(QPolygonF({tip, tip + (along - out) * overlap, tip - (along + out) * overlap, tip}));
    return roundedRectangle(box & box.translated(-out * length), radii).united(point);
}

/// Fills and outlines a shape. `shape` gets the distance by which to draw in, so that the outline stays inside.
void paint(Surface& surface, const Layer& layer, const QBrush& fill, const std::function<QPainterPath(double)>& shape) {
    const double width = layer.has("stroke") ? layer.number("width", 1) : 0;
    surface.painter.fillPath(shape(width / 2), fill);
    if (width == 0)
        return;
    QPen pen = penOf(layer.brush("stroke", {}, surface.box), width);
    if (const double dash = layer.number("dash", 0) / width; dash > 0)
        pen.setDashPattern({dash, dash + 1});
    surface.painter.strokePath(shape(width / 2), pen);
}

void paintRectangle(Surface& surface, const Layer& layer, const QBrush& fill, double radius) {
    QList<double> radii = layer.numbers("radius", {surface.shortSide(), surface.shortSide()});
    if (radii.isEmpty())
        radii = {radius};
    paint(surface, layer, fill, [&](double inset) {
        QList<double> inner = radii;
        for (double& each : inner)
            each -= inset;
        const QRectF box = shrunk(surface.box, inset);
        return layer.has("arrow") ? balloon(box, inner, layer) : roundedRectangle(box, inner);
    });
}

QBrush firstWordAsPaint(const Surface& surface, const Layer& layer, const QBrush& fallback) {
    const QString paint = layer.word({});
    return paint.isEmpty() ? fallback : layer.brushOf(paint, surface.box);
}

const Recipe kFill("fill", [](Surface& surface, const Layer& layer) {
    surface.painter.fillRect(surface.box, firstWordAsPaint(surface, layer, kGround));
});

const Recipe kPanelRecipe("panel", [](Surface& surface, const Layer& layer) {
    paintRectangle(surface, layer, firstWordAsPaint(surface, layer, kPanel), kSoftCorner);
});

const Recipe kBar("bar", [](Surface& surface, const Layer& layer) {
    const QRectF& box = surface.box;
    const double w = layer.number("width", 1);
    const QMap<QString, QRectF> edges{{"top", {box.x(), box.y(), box.width(), w}},
                                      {"bottom", {box.x(), box.bottom() - w, box.width(), w}},
                                      {"left", {box.x(), box.y(), w, box.height()}},
                                      {"right", {box.right() - w, box.y(), w, box.height()}}};
    surface.painter.fillRect(box, firstWordAsPaint(surface, layer, kPanel));
    for (const QString& edge : layer.text("edge", "bottom").split(',')) {
        if (!edges.contains(edge))
            throw Error("edge is made of " + edges.keys().join(", "));
        surface.painter.fillRect(edges[edge], layer.color("stroke", kLine));
    }
});

const Recipe kButton("button", [](Surface& surface, const Layer& layer) {
    struct Look {
        QColor fill;
        QColor pressedFill;
        QColor ink;
    };
    Look look{kRaised, kPressed, kText};
    if (layer.flag("glass"))
        look = {kScrim, kPressed, kText};
    if (layer.flag("flat"))
        look = {Qt::transparent, QColor(255, 255, 255, 36), kText};
    if (layer.flag("danger"))
        look = {kDanger, kDanger.darker(130), kText};
    if (layer.flag("primary") | layer.flag("selected"))
        look = {kAccent, kAccent.darker(125), kOnAccent};
    layer.flag("normal");
    if (layer.flag("pressed"))
        look.fill = look.pressedFill;
    if (layer.flag("disabled"))
        look = {QColor(kRaised.red(), kRaised.green(), kRaised.blue(), look.fill.alpha() * 2 / 3), {}, kDisabled};
    paintRectangle(surface, layer, look.fill, layer.flag("round") ? surface.shortSide() : kSoftCorner);
    surface.ink = look.ink;
});

const Recipe kCircle("circle", [](Surface& surface, const Layer& layer) {
    const QRectF box = layer.flag("oval") ? surface.box : centredSquare(surface);
    paint(surface, layer, firstWordAsPaint(surface, layer, surface.ink), [&](double inset) {
        QPainterPath path;
        path.addEllipse(shrunk(box, inset));
        return path;
    });
});

const Recipe kRing("ring", [](Surface& surface, const Layer& layer) {
    const double width = layer.number("width", 2, surface.shortSide());
    const QRectF box = shrunk(centredSquare(surface), width / 2);
    const QPointF arc = layer.point("arc", {0, 360});
    QPainterPath path;
    path.arcMoveTo(box, 90 - arc.x());
    path.arcTo(box, 90 - arc.x(), arc.x() - arc.y());
    surface.painter.strokePath(path, penOf(firstWordAsPaint(surface, layer, surface.ink), width));
});

QPainterPath pathThrough(const Surface& surface, const Layer& layer) {
    const QList<double> values = layer.numbers("points", surface.box.size());
    if (values.size() < 4 || values.size() % 2)
        throw Error("points needs two or more x,y pairs");
    QPolygonF points;
    for (qsizetype i = 0; i < values.size(); i += 2)
        points.append(surface.box.topLeft() + QPointF(values[i], values[i + 1]));
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

const Recipe kLineRecipe("line", [](Surface& surface, const Layer& layer) {
    const QPen pen = penOf(firstWordAsPaint(surface, layer, surface.ink), layer.number("width", 2));
    surface.painter.strokePath(pathThrough(surface, layer), pen);
});

const Recipe kPolygon("polygon", [](Surface& surface, const Layer& layer) {
    QPainterPath path = pathThrough(surface, layer);
    path.closeSubpath();
    paint(surface, layer, firstWordAsPaint(surface, layer, surface.ink), [&](double) { return path; });
});

const Recipe kBrackets("brackets", [](Surface& surface, const Layer& layer) {
    const double width = layer.number("width", 2);
    const double length = layer.number("length", surface.shortSide() / 4, surface.shortSide());
    const QRectF box = shrunk(surface.box, width / 2);
    QPainterPath path;
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}) {
        const QPointF inward = box.center() - corner;
        path.moveTo(corner + QPointF(std::copysign(length, inward.x()), 0));
        path.lineTo(corner);
        path.lineTo(corner + QPointF(0, std::copysign(length, inward.y())));
    }
    surface.painter.strokePath(path, penOf(firstWordAsPaint(surface, layer, surface.ink), width));
});

}  // namespace
}  // namespace art
