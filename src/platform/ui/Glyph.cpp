#include "platform/ui/Glyph.h"

#include "platform/image/Palette.h"

#include <QPainter>

namespace ui {
namespace {

constexpr int kSide = 24;
constexpr int kScale = 2;

image::Image drawn(Glyph glyph) {
    QImage bitmap(kSide * kScale, kSide * kScale, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    const auto stroke = [&](const QColor& color, const QList<QPointF>& points) {
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
    };
    const auto disc = [&](const QColor& color, double radius) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(12, 12), radius, radius);
    };
    switch (glyph) {
    case Glyph::Disclosure: stroke(palette::kMuted, {{10, 6}, {16, 12}, {10, 18}}); break;
    case Glyph::Checkmark: stroke(palette::kAccent, {{5, 13}, {10, 18}, {19, 7}}); break;
    case Glyph::Remove:
        disc(palette::kDanger, 11);
        stroke(palette::kText, {{7, 12}, {17, 12}});
        break;
    case Glyph::Grip:
        for (const double y : {7, 12, 17})
            stroke(palette::kMuted, {{3, y}, {21, y}});
        break;
    case Glyph::Search:
        stroke(palette::kMuted, {{15, 15}, {19, 19}});
        painter.drawEllipse(QPointF(10.5, 10.5), 5.5, 5.5);
        break;
    case Glyph::Clear:
        disc(palette::kMuted, 9);
        stroke(palette::kPanel, {{9, 9}, {15, 15}});
        stroke(palette::kPanel, {{15, 9}, {9, 15}});
        break;
    }
    painter.end();
    return image::Image(bitmap, kScale);
}

}  // namespace

image::Image glyphImage(Glyph glyph) {
    static std::map<Glyph, image::Image> images;
    image::Image& image = images[glyph];
    if (!image)
        image = drawn(glyph);
    return image;
}

}  // namespace ui
