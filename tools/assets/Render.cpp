#include "assets/Render.h"

#include "assets/Recipe.h"
#include "platform/image/Palette.h"

#include <cmath>

namespace art {
namespace {

QImage transparentSheet(QSize pixels) {
    QImage sheet(pixels, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    return sheet;
}

QRectF boxOf(const Layer& layer, QSizeF picture) {
    QRectF box({0, 0}, picture);
    if (const auto v = layer.numbers("box", picture); v.size() == 4)
        box = {v[0], v[1], v[2], v[3]};
    else if (!v.isEmpty())
        throw Error("box needs x,y,width,height");
    if (const auto v = layer.numbers("inset", picture); !v.isEmpty())
        box -= QMarginsF(v[0], v[1 % v.size()], v[2 % v.size()], v[3 % v.size()]);

    const QPointF centre = layer.point("at", box.center(), picture) + layer.point("offset", {}, picture);
    if (layer.has("size"))
        box.setSize(parseSize(layer.text("size"), box.size()));
    box.moveCenter(centre);
    return box;
}

void turnAbout(QPainter& painter, QPointF centre, const Layer& layer) {
    const QString flip = layer.text("flip");
    painter.translate(centre);
    painter.rotate(layer.number("rotate", 0));
    painter.scale(flip.contains('x') ? -1 : 1, flip.contains('y') ? -1 : 1);
    painter.translate(-centre);
}

QPainter::CompositionMode blendOf(const Layer& layer) {
    static const QMap<QString, QPainter::CompositionMode> modes{
        {"over", QPainter::CompositionMode_SourceOver},      {"under", QPainter::CompositionMode_DestinationOver},
        {"inside", QPainter::CompositionMode_SourceAtop},    {"mask", QPainter::CompositionMode_DestinationIn},
        {"erase", QPainter::CompositionMode_DestinationOut}, {"multiply", QPainter::CompositionMode_Multiply},
        {"screen", QPainter::CompositionMode_Screen},        {"overlay", QPainter::CompositionMode_Overlay}};
    const QString name = layer.text("blend", "over");
    if (!modes.contains(name))
        throw Error("blend is one of " + modes.keys().join(", "));
    return modes[name];
}

QImage haloOf(QImage shape, const QColor& color, double sigma) {
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    painter.end();
    blur(shape, sigma);
    return shape;
}

void addLayer(QImage& result, const Picture& picture, const Layer& layer, QColor& ink) {
    const double scale = picture.scale;
    QImage sheet = transparentSheet(result.size());
    {
        QPainter painter(&sheet);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.scale(scale, scale);
        Surface surface{painter, boxOf(layer, picture.size), layer.has("size") || layer.has("box"), scale, ink, result};
        turnAbout(painter, surface.box.center(), layer);
        Recipe::named(layer.recipe())(surface, layer);
    }
    if (const double softness = layer.number("blur", 0); softness > 0)
        blur(sheet, softness * scale / 2);

    QPainter painter(&result);
    painter.setOpacity(layer.number("opacity", 1));
    if (const double reach = layer.number("shadow", 0) * scale; reach > 0)
        painter.drawImage(0, qRound(reach / 4), haloOf(sheet, layer.color("shade", {0, 0, 0, 150}), reach / 3));
    if (const double reach = layer.number("glow", 0) * scale; reach > 0)
        painter.drawImage(0, 0, haloOf(sheet, layer.color("shade", palette::kAccent), reach / 3));
    painter.setCompositionMode(blendOf(layer));
    painter.drawImage(0, 0, sheet);

    if (const QStringList unused = layer.unused(); !unused.isEmpty())
        throw Error(layer.recipe() + " does not know \"" + unused.join("\", \"") + '"');
}

}  // namespace

QImage render(Picture picture) {
    const QSizeF pixels = picture.size * picture.scale;
    QImage result = transparentSheet({int(std::ceil(pixels.width())), int(std::ceil(pixels.height()))});
    QColor ink = palette::kText;
    try {
        for (const Layer& layer : picture.layers)
            addLayer(result, picture, layer, ink);
    } catch (const Error& error) {
        throw Error(picture.origin + ": " + picture.name + ": " + error.what());
    }
    return result;
}

}  // namespace art
