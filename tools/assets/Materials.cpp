#include "Sources.h"
#include "assets/Recipe.h"

#include <QDir>
#include <QImageReader>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgRenderer>

namespace art {
namespace {

/// Decodes a photograph no larger than is needed, and only once for each size.
const QImage& decoded(const QString& name, QSizeF needed) {
    const QFileInfoList files = QDir(kPhotographsFolder).entryInfoList({name + "*.jpg"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw Error("no photograph in " + QString(kPhotographsFolder) + " starts with \"" + name + '"');
    QImageReader reader(files.first().filePath());
    QSize size = reader.size();
    while (size.width() / 2 >= needed.width() && size.height() / 2 >= needed.height())
        size /= 2;

    static QMap<std::pair<QString, int>, QImage> cache;
    QImage& bitmap = cache[{name, size.width()}];
    if (bitmap.isNull()) {
        reader.setScaledSize(size);
        bitmap = reader.read();
    }
    return bitmap;
}

const Recipe kPhoto("photo", [](Surface& surface, const Layer& layer) {
    QBrush brush(photograph(layer.word("picosdeeuropa"), surface.pixelSize(), layer.point("focus", {0.5, 0.5}),
                            layer.number("zoom", 1)));
    brush.setTransform(QTransform(1 / surface.scale, 0, 0, 1 / surface.scale, surface.box.x(), surface.box.y()));
    const double radius = layer.number("radius", 0, surface.shortSide());
    surface.painter.setBrush(brush);
    surface.painter.drawRoundedRect(surface.box, radius, radius);
});

/// Draws SVG elements over the box. Their units are points, unless `view` gives the size of another coordinate system.
void drawSvg(Surface& surface, const Layer& layer, const QString& elements) {
    const QSizeF view = layer.has("view") ? parseSize(layer.text("view")) : surface.box.size();
    const QString document = QString("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %2' fill='%3' color='%3' "
                                     "stroke-linecap='round' stroke-linejoin='round'>%4</svg>")
                                 .arg(view.width())
                                 .arg(view.height())
                                 .arg(surface.ink.name(), elements);
    QSvgRenderer renderer(document.toUtf8());
    if (!renderer.isValid())
        throw Error("the SVG is not well formed");
    renderer.render(&surface.painter, surface.box);
}

const Recipe kSvg("svg", [](Surface& surface, const Layer& layer) { drawSvg(surface, layer, layer.word()); });

const Recipe kPath("path", [](Surface& surface, const Layer& layer) {
    const QString data = layer.word();
    const QString paint = layer.word({});
    const QColor color = paint.isEmpty() ? surface.ink : parseColor(paint);
    const double width = layer.number("width", 0);
    const QString style = width > 0 ? QString("fill='none' stroke-width='%1' stroke").arg(width) : "fill";
    surface.painter.setOpacity(color.alphaF());
    drawSvg(surface, layer, QString("<path d='%1' %2='%3'/>").arg(data, style, color.name()));
});

/// Specks of random strength that repeat without a seam; `grain` is the size of one, in pixels.
QImage specks(const QColor& color, QSize grain) {
    constexpr int kSide = 128;
    QImage tile(kSide / grain.width(), kSide / grain.height(), QImage::Format_ARGB32);
    QRandomGenerator random(quint32(grain.width()));
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgba(color.red(), color.green(), color.blue(), random.bounded(color.alpha() + 1)));
    }
    return tile.scaled(kSide, kSide);
}

/// One repeat of a regular pattern, in the unit square.
QPainterPath motif(const QString& name, double weight) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (name == "stripes" || name == "grid")
        path.addRect(0, 0, 1, weight);
    if (name == "grid")
        path.addRect(0, 0, weight, 1);
    if (name == "dots")
        path.addEllipse({0.5, 0.5}, weight / 2, weight / 2);
    if (name == "checks") {
        path.addRect(0, 0, 0.5, 0.5);
        path.addRect(0.5, 0.5, 0.5, 0.5);
    }
    if (name == "diagonal") {
        for (const double x : {0, 1})
            path.addPolygon(QPolygonF({{x, 0}, {x + weight, 0}, {x + weight - 1, 1}, {x - 1, 1}}));
    }
    if (path.isEmpty())
        throw Error("a texture is noise, linen, stripes, diagonal, grid, dots or checks");
    return path;
}

const Recipe kTexture("texture", [](Surface& surface, const Layer& layer) {
    const QString name = layer.word();
    const QColor color = parseColor(layer.word("white/6"));
    const auto cover = [&](const QImage& tile) {
        QBrush brush(tile);
        brush.setTransform(QTransform(1 / surface.scale, 0, 0, 1 / surface.scale, surface.box.x(), surface.box.y()));
        surface.painter.fillRect(surface.box, brush);
    };
    if (name == "noise") {
        cover(specks(color, {1, 1}));
    } else if (name == "linen") {
        constexpr int kThreadLength = 16;
        cover(specks(color, {kThreadLength, 1}));
        cover(specks(color, {1, kThreadLength}));
    } else {
        const double step = layer.number("step", 8);
        const int side = std::max(1, qRound(step * surface.scale));
        QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side, side);
        painter.fillPath(motif(name, layer.number("width", step / 4, step) / step), color);
        painter.end();
        cover(tile);
    }
});

}  // namespace

QImage photograph(const QString& name, QSize pixels, QPointF focus, double zoom) {
    const QImage& source = decoded(name, QSizeF(pixels) * zoom);
    const QSize cut = pixels.scaled(source.size() / std::max(zoom, 1.0), Qt::KeepAspectRatio);
    const QPoint corner(
        std::clamp(int(focus.x() * source.width()) - cut.width() / 2, 0, source.width() - cut.width()),
        std::clamp(int(focus.y() * source.height()) - cut.height() / 2, 0, source.height() - cut.height()));
    return source.copy({corner, cut})
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace art
