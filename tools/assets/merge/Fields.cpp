// Recipes that give every point a shade: vignettes, glows, stains, cells and fire.

#include "assets/Recipe.h"
#include "effects/core/Random.h"

#include <cmath>

namespace art {
namespace {

/// A field has no fine detail, so it is worked out no wider than this and stretched.
constexpr int kWidestField = 512;

/// Rises smoothly from 0 at `from` to 1 at `to`, whichever is the larger.
double ramp(double value, double from, double to) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

class Noise {
public:
    explicit Noise(const Layer& layer) : seed_(std::uint32_t(layer.number("seed", 1)) * 7919) {}

    /// From 0 to 1, and unrelated from one cell, or one channel, to the next.
    double ofCell(int x, int y, int channel) const { return effects::randomAt(seed_ + channel, x, y) / 4294967296.0; }

    /// Smooth hills about a unit wide with ever smaller ones on them; mostly between 0.25 and 0.75.
    double fractal(QPointF point) const {
        constexpr int kOctaves = 5;
        constexpr double kPersistence = 0.55;
        double sum = 0;
        double weight = 1;
        for (int octave = 0; octave < kOctaves; ++octave) {
            sum += weight * (smooth(point, octave) - 0.5);
            weight *= kPersistence;
            // Each octave is twice as fine and turned, so that no grid shows.
            point = {1.6 * point.x() + 1.2 * point.y(), 1.6 * point.y() - 1.2 * point.x()};
        }
        return 0.5 + sum / 2;
    }

private:
    double smooth(QPointF point, int channel) const {
        const int x = int(std::floor(point.x()));
        const int y = int(std::floor(point.y()));
        const double across = ramp(point.x() - x, 0, 1);
        const double upper = ofCell(x, y, channel) * (1 - across) + ofCell(x + 1, y, channel) * across;
        const double lower = ofCell(x, y + 1, channel) * (1 - across) + ofCell(x + 1, y + 1, channel) * across;
        return upper + (lower - upper) * ramp(point.y() - y, 0, 1);
    }

    std::uint32_t seed_;
};

/// Covers the box with colorAt(a point of the unit square).
template <class ColorAt>
void drawField(Surface& surface, ColorAt colorAt) {
    QImage field(surface.pixelSize().boundedTo({kWidestField, kWidestField * 3 / 4}), QImage::Format_ARGB32);
    for (int y = 0; y < field.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(field.scanLine(y));
        for (int x = 0; x < field.width(); ++x)
            row[x] = colorAt(QPointF((x + 0.5) / field.width(), (y + 0.5) / field.height()));
    }
    surface.painter.drawImage(surface.box, field.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

/// Covers the box with the layer's colour, as strong as coverAt(point) says.
template <class CoverAt>
void drawCover(Surface& surface, const Layer& layer, CoverAt coverAt) {
    const QRgb color = parseColor(layer.word()).rgba();
    drawField(surface,
              [&](QPointF point) { return (color & RGB_MASK) | QRgb(qAlpha(color) * coverAt(point) + 0.5) << 24; });
}

/// Turns a point of the unit square into cells, of which the layer says how many go across and how tall they are.
QTransform cellsOf(const Surface& surface, const Layer& layer, double usualCount) {
    const double across = layer.number("across", usualCount);
    return QTransform::fromScale(across, across * surface.box.height() / surface.box.width() / layer.number("tall", 1));
}

/// vignette COLOUR: clear up to `from` and full at `to`, where 1 is the middle of an edge. `square` above 2 pushes it
/// into the corners, and `ragged` tears it.
const Recipe kVignette("vignette", [](Surface& surface, const Layer& layer) {
    const double from = layer.number("from", 0.6);
    const double to = layer.number("to", 1.45);
    const double power = layer.number("square", 2);
    const double ragged = layer.number("ragged", 0);
    const QTransform cells = cellsOf(surface, layer, 9);
    const Noise noise(layer);
    drawCover(surface, layer, [&](QPointF point) {
        const double distance = std::pow(
            std::pow(std::abs(2 * point.x() - 1), power) + std::pow(std::abs(2 * point.y() - 1), power), 1 / power);
        return ramp(distance + (ragged > 0 ? ragged * (noise.fractal(cells.map(point)) - 0.5) : 0), from, to);
    });
});

/// glow COLOUR: a soft light that has died away at the edge of its box.
const Recipe kGlow("glow", [](Surface& surface, const Layer& layer) {
    drawCover(surface, layer, [](QPointF point) {
        const QPointF offset = 2 * point - QPointF(1, 1);
        const double rest = std::max(0.0, 1 - QPointF::dotProduct(offset, offset));
        return rest * rest * rest;
    });
});

/// clouds COLOUR: stains, steam or rust. The nearer `from` is to `to`, the harder their edges.
const Recipe kClouds("clouds", [](Surface& surface, const Layer& layer) {
    const double from = layer.number("from", 0.35);
    const double to = layer.number("to", 0.8);
    const QTransform cells = cellsOf(surface, layer, 5);
    const Noise noise(layer);
    drawCover(surface, layer, [&](QPointF point) { return ramp(noise.fractal(cells.map(point)), from, to); });
});

/// cells COLOUR: irregular cells, shaded as the facets of a crease or, with `seam`, as pebbles with gaps that wide.
const Recipe kCells("cells", [](Surface& surface, const Layer& layer) {
    const double seam = layer.number("seam", 0);
    const QTransform cells = cellsOf(surface, layer, 8);
    const Noise noise(layer);
    drawCover(surface, layer, [&](QPointF point) {
        point = cells.map(point);
        double nearest = 9;
        double next = 9;
        double facet = 0;
        for (int y = int(point.y()) - 1; y <= int(point.y()) + 1; ++y) {
            for (int x = int(point.x()) - 1; x <= int(point.x()) + 1; ++x) {
                const QPointF offset = point - QPointF(x + noise.ofCell(x, y, 0), y + noise.ofCell(x, y, 1));
                const double distance = std::sqrt(QPointF::dotProduct(offset, offset));
                next = std::min(next, std::max(nearest, distance));
                if (distance < nearest) {
                    nearest = distance;
                    facet = noise.ofCell(x, y, 2) + offset.x() * (noise.ofCell(x, y, 3) - 0.5) + offset.y() / 3;
                }
            }
        }
        return seam > 0 ? std::max(ramp(next - nearest, seam, 0), ramp(facet, 0, 2)) : ramp(facet, -0.2, 1.2);
    });
});

/// flames [blue] [ring]: fire that rises from the bottom of the box, or burns in from its rim.
const Recipe kFlames("flames", [](Surface& surface, const Layer& layer) {
    const bool blue = layer.flag("blue");
    const bool ring = layer.flag("ring");
    const QTransform cells = cellsOf(surface, layer, 14);
    const Noise noise(layer);
    drawField(surface, [&](QPointF point) {
        const double fuel = ring ? std::hypot(point.x() - 0.5, point.y() - 0.5) * 3.2 - 1.05 : point.y();
        const QPointF place = cells.map(point);
        const double sway = noise.fractal(place / 2 + QPointF(40, 40)) * 2.5;
        const double tongue = noise.fractal({place.x() + sway, place.y() / 2.5});
        const double heat = std::min(fuel, 1.0) * 0.85 + (tongue - 0.62) * 1.5 * ramp(fuel, -0.1, 0.35);
        const int hot = int(255 * ramp(heat, 0.1, 0.45));
        const int hotter = int(235 * ramp(heat, 0.22, 0.95));
        const int hottest = int(190 * ramp(heat, 0.6, 1.25));
        return blue ? qRgb(hottest, hotter, hot) : qRgb(hot, hotter, hottest);
    });
});

}  // namespace
}  // namespace art
