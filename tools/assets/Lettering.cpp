#include "Sources.h"
#include "assets/Recipe.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

namespace art {
namespace {

/// Outlines are taken at this size and scaled, so that hinting plays no part.
constexpr int kOutlineSize = 256;

/// The font's own style sheet lists its icons.
char32_t codePointOf(const QString& name) {
    static const QString styles = [] {
        QFile file(kIconNamesPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    const QRegularExpression rule(R"(\._?)" + QRegularExpression::escape(name) + R"(:before \{\s*content: "\\(\w+))");
    const auto match = rule.match(styles);
    if (!match.hasMatch())
        throw Error("there is no icon \"" + name + "\"; " + kIconNamesPath + " lists them");
    return match.captured(1).toUInt(nullptr, 16);
}

/// One line of text, its capitals centred on the box, made smaller if it would not fit.
QPainterPath textPath(const QString& text, const QRectF& box, double size, int weight, const QString& align) {
    // Without it the system would quietly draw another face, and the art would no longer match the screens.
    static const bool hasInter = QFontInfo(QFont("Inter")).family() == "Inter";
    if (!hasInter)
        throw Error("the font Inter is not installed");
    QFont font({"Inter", "WenQuanYi Micro Hei"});
    font.setPixelSize(kOutlineSize);
    font.setWeight(QFont::Weight(weight));
    QPainterPath path;
    path.addText(0, QFontMetricsF(font).capHeight() / 2, font, text);

    const QRectF inked = path.boundingRect();
    const double scale = std::min(size / kOutlineSize, box.width() / inked.width());
    const double slack = box.width() - inked.width() * scale;
    const double left = box.left() + (align == "left" ? 0 : align == "right" ? slack : slack / 2);
    return QTransform(scale, 0, 0, scale, left - inked.left() * scale, box.center().y()).map(path);
}

QBrush nextWordAsInk(const Surface& surface, const Layer& layer) {
    const QString paint = layer.word({});
    return paint.isEmpty() ? surface.ink : layer.brushOf(paint, surface.box);
}

const Recipe kIcon("icon", [](Surface& surface, const Layer& layer) {
    // Left to itself, an icon fills a small picture and keeps a margin in one of a button's size.
    constexpr double kDesignSize = 24;
    constexpr double kShareOfButton = 0.58;
    const double room = surface.shortSide();
    const double side =
        surface.sized ? room : std::max(std::min(room, kDesignSize), 2.0 * qRound(room * kShareOfButton / 2));
    QRectF square(0, 0, side, side);
    square.moveCenter(surface.box.center());
    const QPainterPath path = iconPath(layer.word(), square);
    surface.painter.fillPath(path, nextWordAsInk(surface, layer));
});

const Recipe kText("text", [](Surface& surface, const Layer& layer) {
    const double size = layer.number("font", surface.box.height() * 0.45, surface.box.height());
    const QPainterPath path =
        textPath(layer.word(), surface.box, size, int(layer.number("weight", QFont::DemiBold)), layer.text("align"));
    surface.painter.fillPath(path, nextWordAsInk(surface, layer));
});

const Recipe kTile("tile", [](Surface& surface, const Layer& layer) {
    const QString letters = layer.word();
    const QColor color = parseColor(layer.word("raised"));
    const double side = surface.shortSide();
    const double radius = layer.number("radius", side * 0.23, side);
    QLinearGradient sheen(surface.box.topLeft(), surface.box.bottomLeft());
    sheen.setStops({{0, color.lighter(112)}, {1, color.darker(112)}});
    surface.painter.setBrush(sheen);
    surface.painter.drawRoundedRect(surface.box, radius, radius);

    constexpr int kLightGround = 175;
    surface.ink = parseColor(qGray(color.rgb()) > kLightGround ? "onAccent" : "text");
    const double margin = side * 0.17;
    const QRectF inner = surface.box.adjusted(margin, 0, -margin, 0);
    if (!letters.isEmpty())
        surface.painter.fillPath(textPath(letters, inner, side * 0.5, QFont::Bold, {}), surface.ink);
});

}  // namespace

QPainterPath iconPath(const QString& name, const QRectF& box) {
    const QRawFont font(QString(kIconFontPath), kOutlineSize, QFont::PreferNoHinting);
    const char32_t codePoint = codePointOf(name);
    const QPainterPath glyph = font.pathForGlyph(font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1)).value(0));
    return QTransform(box.width() / kOutlineSize, 0, 0, box.height() / kOutlineSize, box.left(), box.bottom())
        .map(glyph);
}

}  // namespace art
