// Recipes that strew many small things, the same way for the same `seed`. Lengths are shares of the shorter side.

#include "assets/Recipe.h"

#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

class Dice {
public:
    explicit Dice(const Layer& layer) : generator_(quint32(layer.number("seed", 1))) {}

    double between(double low, double high) { return low + (high - low) * generator_.generateDouble(); }
    /// From -1 to 1, and mostly near 0.
    double bell() { return between(-0.5, 0.5) + between(-0.5, 0.5); }
    template <class T>
    const T& oneOf(const QList<T>& list) {
        return list[generator_.bounded(list.size())];
    }

private:
    QRandomGenerator generator_;
};

QPointF polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

QColor faded(QColor color, double share) {
    color.setAlphaF(float(color.alphaF() * share));
    return color;
}

/// "red,white/50".
QList<QColor> colorsOf(const Layer& layer) {
    QList<QColor> colors;
    for (const QString& name : layer.word("white").split(','))
        colors.append(parseColor(name));
    return colors;
}

/// A disc whose opacity runs through `stops` from the middle outwards.
void drawDisc(QPainter& painter, const QColor& color, std::initializer_list<QPointF> stops, QPointF centre = {},
              double radius = 1) {
    QRadialGradient gradient(centre, radius);
    for (const QPointF& stop : stops)
        gradient.setColorAt(stop.x(), faded(color, stop.y()));
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

/// The closed curve at radiusAt(angle) from the origin.
QPainterPath outline(int corners, const std::function<double(double angle)>& radiusAt) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i)
        polygon << polar(radiusAt(kTurn * i / corners), kTurn * i / corners);
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

/// A line from the origin that thins to nothing.
void drawSpike(QPainter& painter, QPointF tip, double width) {
    const QPointF side = QPointF(-tip.y(), tip.x()) * width;
    painter.drawPolygon(QPolygonF({side, tip, -side}));
}

// The shapes. Each is drawn about the origin with a radius of 1.

void dot(QPainter& painter, const QColor& color, Dice&) {
    drawDisc(painter, color, {{0, 1}, {0.45, 0.85}, {1, 0}});
}

void bokeh(QPainter& painter, const QColor& color, Dice&) {
    drawDisc(painter, color, {{0, 0.55}, {0.8, 0.65}, {0.92, 0.85}, {1, 0}});
}

void bubble(QPainter& painter, const QColor& color, Dice&) {
    drawDisc(painter, color, {{0, 0.04}, {0.65, 0.1}, {0.88, 0.4}, {0.97, 0.9}, {1, 0}});
    drawDisc(painter, Qt::white, {{0, 1}, {0.4, 0.7}, {1, 0}}, {-0.42, -0.48}, 0.24);
    drawDisc(painter, Qt::white, {{0, 0.5}, {1, 0}}, {0.48, 0.52}, 0.2);
}

/// A drop is a lens, so it is dark above and bright below.
void drop(QPainter& painter, const QColor& color, Dice& dice) {
    const double phase = dice.between(0, kTurn);
    painter.scale(dice.between(0.75, 1), 1);
    QLinearGradient shading(0, -1, 0, 1);
    shading.setStops(
        {{0, faded(Qt::black, 0.75)}, {0.45, faded(Qt::black, 0.1)}, {0.6, faded(color, 0.1)}, {1, color}});
    painter.setBrush(shading);
    painter.setPen(QPen(faded(Qt::black, 0.35), 0.07));
    painter.drawPath(outline(28, [=](double angle) { return 1 + 0.05 * std::sin(3 * angle + phase); }));
    painter.setPen(Qt::NoPen);
    drawDisc(painter, Qt::white, {{0, 1}, {0.5, 0.8}, {1, 0}}, {-0.3, -0.45}, 0.24);
}

void sparkle(QPainter& painter, const QColor& color, Dice&) {
    drawDisc(painter, color, {{0, 0.9}, {0.25, 0.35}, {1, 0}}, {}, 0.6);
    painter.setBrush(color);
    for (int i = 0; i < 8; ++i)
        drawSpike(painter, polar(i % 2 ? 0.4 : 1, kTurn * i / 8), 0.045);
    drawDisc(painter, Qt::white, {{0, 1}, {1, 0}}, {}, 0.16);
}

void star(QPainter& painter, const QColor& color, Dice&) {
    painter.fillPath(outline(10, [](double angle) { return std::cos(5 * angle) > 0 ? 1 : 0.45; }), color);
}

void heart(QPainter& painter, const QColor& color, Dice&) {
    QPainterPath path({0, 0.9});
    path.cubicTo(-1.7, -0.25, -0.6, -1.35, 0, -0.45);
    path.cubicTo(0.6, -1.35, 1.7, -0.25, 0, 0.9);
    painter.fillPath(path, color);
}

void flower(QPainter& painter, const QColor& color, Dice&) {
    painter.fillPath(outline(100, [](double angle) { return 0.3 + 0.7 * std::sqrt(std::abs(std::sin(2.5 * angle))); }),
                     color);
    drawDisc(painter, color.darker(160), {{0, 1}, {0.8, 1}, {1, 0}}, {}, 0.22);
}

void flake(QPainter& painter, const QColor& color, Dice&) {
    painter.setPen(QPen(color, 0.08, Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 6; ++arm) {
        painter.rotate(60);
        painter.drawLines({QLineF(0, 0, 1, 0), {0.55, 0, 0.78, 0.25}, {0.55, 0, 0.78, -0.25}});
    }
}

/// Rain, a pencil stroke or a scratch: upright, and pointed at both ends.
void streak(QPainter& painter, const QColor& color, Dice& dice) {
    const double width = dice.between(0.6, 1.4) / std::sqrt(std::abs(painter.transform().determinant()));
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({{0, -1}, {width, 0}, {0, 1}, {-width, 0}}));
}

/// A blot that throws out arms and droplets.
void splash(QPainter& painter, const QColor& color, Dice& dice) {
    constexpr int kArms = 22;
    constexpr int kDropsInArm = 14;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int arm = 0; arm < kArms; ++arm) {
        const double angle = dice.between(0, kTurn);
        const double reach = dice.between(0.35, 1);
        const double curl = dice.bell() * 0.4;
        for (int i = 1; i <= kDropsInArm; ++i) {
            const double along = double(i) / kDropsInArm;
            const double radius = (0.05 * std::pow(1 - along, 2) + 0.012 * along) * dice.between(0.5, 1.5);
            path.addEllipse(polar(reach * std::pow(along, 1.5) + 0.05, angle + curl * along + dice.bell() * 0.06),
                            radius, radius);
        }
    }
    painter.fillPath(path, color);
}

using Shape = void (*)(QPainter&, const QColor&, Dice&);
/// Gives a point of the unit square.
using Area = QPointF (*)(Dice&);

const QMap<QString, Shape> kShapes{{"dot", dot},         {"bokeh", bokeh},   {"bubble", bubble}, {"drop", drop},
                                   {"sparkle", sparkle}, {"star", star},     {"heart", heart},   {"flower", flower},
                                   {"flake", flake},     {"streak", streak}, {"splash", splash}};

const QMap<QString, Area> kAreas{
    {"all",
     [](Dice& dice) {
         return QPointF{dice.between(0, 1), dice.between(0, 1)};
     }},
    {"top",
     [](Dice& dice) {
         return QPointF{dice.between(0, 1), std::abs(dice.bell()) * 0.55};
     }},
    {"bottom",
     [](Dice& dice) {
         return QPointF{dice.between(0, 1), 1 - std::abs(dice.bell()) * 0.55};
     }},
    {"ring",
     [](Dice& dice) {
         const double radius = 0.42 + dice.bell() * 0.06;
         return QPointF(0.5, 0.5) + polar(radius, dice.between(0, kTurn));
     }},
    {"edge",
     [](Dice& dice) {
         const QPointF way = polar(1, dice.between(0, kTurn));
         return QPointF(0.5, 0.5) +
                way / std::max(std::abs(way.x()), std::abs(way.y())) * (0.5 - std::abs(dice.bell()) * 0.17);
     }},
    {"wave",
     [](Dice& dice) {
         const double along = dice.between(0, 1);
         return QPointF(along, 0.85 - 0.5 * along * along + 0.1 * std::sin(kTurn * along) + dice.bell() * 0.12);
     }},
};

template <class T>
T choice(const QMap<QString, T>& table, const QString& name) {
    if (!table.contains(name))
        throw Error('"' + name + "\" is none of " + table.keys().join(", "));
    return table[name];
}

/// scatter SHAPE [COLOURS]: `count` of them over an `area`, up to `radius` and most much smaller, turned by `lean`
/// and by up to `spin` degrees either way.
const Recipe kScatter("scatter", [](Surface& surface, const Layer& layer) {
    const Shape shape = choice(kShapes, layer.word());
    const Area area = choice(kAreas, layer.text("area", "all"));
    const QList<QColor> colors = colorsOf(layer);
    const double largest = layer.number("radius", 0.05) * surface.shortSide();
    const double lean = layer.number("lean", 0);
    const double spin = layer.number("spin", 0);
    Dice dice(layer);
    for (int left = int(layer.number("count", 40)); left > 0; --left) {
        const QPointF place = area(dice);
        const double radius = largest * (0.25 + 0.75 * std::pow(dice.between(0, 1), 2.5));
        const double strength = dice.between(0.55, 1);
        const QColor color = faded(dice.oneOf(colors), strength);
        surface.painter.save();
        surface.painter.translate(surface.box.x() + place.x() * surface.box.width(),
                                  surface.box.y() + place.y() * surface.box.height());
        surface.painter.rotate(lean + dice.between(-spin, spin));
        surface.painter.scale(radius, radius);
        shape(surface.painter, color, dice);
        surface.painter.restore();
    }
});

/// rays [COLOURS]: `count` beams that leave the middle of the box and fade towards its edge; `width` is in degrees.
const Recipe kRays("rays", [](Surface& surface, const Layer& layer) {
    const QList<QColor> colors = colorsOf(layer);
    const double widest = layer.number("width", 5);
    const int count = int(layer.number("count", 30));
    Dice dice(layer);
    for (int i = 0; i < count; ++i) {
        const QColor color = dice.oneOf(colors);
        QRadialGradient beam(surface.box.center(), surface.shortSide() / 2 * dice.between(0.5, 1));
        beam.setStops({{0, color}, {1, faded(color, 0)}});
        surface.painter.setBrush(beam);
        const double angle = 360 * (i + dice.bell()) / count;
        surface.painter.drawPie(surface.box, int(16 * angle), int(16 * widest * dice.between(0.3, 1)));
    }
});

/// Halves the bolt again and again, pushing each middle aside; now and then a thinner one forks off.
void strike(QPainter& painter, QPen pen, QLineF bolt, Dice& dice) {
    constexpr double kShortest = 5;
    constexpr double kShortestToFork = 45;
    if (bolt.length() < kShortest) {
        painter.setPen(pen);
        painter.drawLine(bolt);
        return;
    }
    const QPointF middle = bolt.center() + QPointF(-bolt.dy(), bolt.dx()) * dice.bell() * 0.32;
    strike(painter, pen, {bolt.p1(), middle}, dice);
    strike(painter, pen, {middle, bolt.p2()}, dice);
    if (bolt.length() > kShortestToFork && dice.between(0, 1) < 0.4) {
        QLineF fork(middle, bolt.p2());
        fork.setAngle(fork.angle() + dice.oneOf<double>({-38, -25, 25, 38}));
        pen.setWidthF(pen.widthF() * 0.45);
        strike(painter, pen, fork, dice);
    }
}

/// lightning [COLOUR]: a forked bolt between the points `from` and `to`.
const Recipe kLightning("lightning", [](Surface& surface, const Layer& layer) {
    const QPen pen(parseColor(layer.word("white")), layer.number("width", 3), Qt::SolidLine, Qt::RoundCap);
    Dice dice(layer);
    strike(surface.painter, pen,
           {layer.point("from", {}, surface.box.size()), layer.point("to", {}, surface.box.size())}, dice);
});

}  // namespace
}  // namespace art
