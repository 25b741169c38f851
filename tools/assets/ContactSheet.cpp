#include "assets/Render.h"
#include "platform/image/Palette.h"

#include <QFontMetrics>
#include <QPainter>

namespace art {
namespace {

constexpr int kWidth = 1600;
constexpr int kGap = 14;
constexpr int kCaptionHeight = 18;
constexpr QSize kLargest(480, 260);

/// Shows how far a picture reaches and where it is transparent.
QBrush chequers() {
    constexpr int kSide = 8;
    QImage tile(2 * kSide, 2 * kSide, QImage::Format_RGB32);
    tile.fill(QColor(0x4A, 0x52, 0x5E));
    QPainter painter(&tile);
    for (const int corner : {0, kSide})
        painter.fillRect(corner, corner, kSide, kSide, QColor(0x42, 0x49, 0x54));
    painter.end();
    return tile;
}

}  // namespace

QImage contactSheet(const std::vector<Picture>& pictures) {
    QFont font("Inter");
    font.setPixelSize(12);

    struct Cell {
        QString name;
        QImage bitmap;
        QPoint corner;
    };
    std::vector<Cell> cells;
    QPoint next(kGap, kGap);
    int bottom = 0;
    for (const Picture& picture : pictures) {
        QImage bitmap = render(picture);
        if (bitmap.size().boundedTo(kLargest) != bitmap.size())
            bitmap = bitmap.scaled(kLargest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString name = picture.name.section('.', 0, -2);
        const int width = std::max(bitmap.width(), QFontMetrics(font).horizontalAdvance(name)) + kGap;
        if (next.x() + width > kWidth)
            next = {kGap, bottom};
        cells.push_back({name, bitmap, next});
        next.rx() += width;
        bottom = std::max(bottom, next.y() + kCaptionHeight + bitmap.height() + kGap);
    }

    QImage sheet(kWidth, std::max(bottom, kGap), QImage::Format_RGB32);
    sheet.fill(palette::kGround);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(palette::kMuted);
    const QBrush ground = chequers();
    for (const auto& [name, bitmap, corner] : cells) {
        const QRect place(corner + QPoint(0, kCaptionHeight), bitmap.size());
        painter.drawText(corner + QPoint(0, font.pixelSize()), name);
        painter.fillRect(place, ground);
        painter.drawImage(place, bitmap);
    }
    return sheet;
}

}  // namespace art
