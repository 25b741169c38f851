#include "support/Portraits.h"

#include "support/Paths.h"

#include <QPainter>
#include <QPainterPath>

// Lengths are hundredths of the face's width, from its centre.

namespace test {
namespace {

const QColor kWall(150, 165, 175);
const QColor kSkin(222, 176, 146);
const QColor kHair(52, 36, 28);
const QColor kLips(172, 92, 88);

QColor shadow(int alpha) {
    return {84, 44, 30, alpha};
}

QColor light(int alpha) {
    return {255, 232, 212, alpha};
}

/// An oval of colour that fades toward its rim.
void smudge(QPainter& painter, QPointF centre, QSizeF radii, QColor colour, double degrees = 0) {
    QRadialGradient gradient({0, 0}, 1);
    gradient.setColorAt(0, colour);
    colour.setAlpha(0);
    gradient.setColorAt(1, colour);
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(radii.width(), radii.height());
    painter.fillRect(QRectF(-1, -1, 2, 2), gradient);
    painter.restore();
}

void fillOval(QPainter& painter, QPointF centre, QSizeF radii, const QBrush& brush) {
    QPainterPath path;
    path.addEllipse(centre, radii.width(), radii.height());
    painter.fillPath(path, brush);
}

/// The shape between two curves from `left` to `right`, which sag by `top` and `bottom`.
QPainterPath lens(QPointF left, QPointF right, double top, double bottom) {
    const QPointF middle = (left + right) / 2;
    QPainterPath path(left);
    path.quadTo(middle + QPointF(0, 2 * top), right);
    path.quadTo(middle + QPointF(0, 2 * bottom), left);
    return path;
}

void drawHead(QPainter& painter) {
    fillOval(painter, {0, -12}, {46, 56}, kHair);
    painter.fillRect(QRectF(-20, 20, 40, 55), kSkin.darker(125));
    fillOval(painter, {0, 135}, {88, 70}, QColor(48, 72, 112));
    smudge(painter, {0, 46}, {24, 16}, shadow(200));

    QRadialGradient skin({0, -2}, 52);
    skin.setStops({{0, kSkin.lighter(104)}, {0.55, kSkin}, {1, kSkin.darker(130)}});
    QPainterPath outline({0, -48});
    outline.cubicTo({50, -48}, {42, 46}, {0, 48});
    outline.cubicTo({-42, 46}, {-50, -48}, {0, -48});
    painter.fillPath(outline, skin);
    smudge(painter, {0, -31}, {24, 12}, light(110));
    smudge(painter, {0, -2}, {4.5, 16}, light(170));
    smudge(painter, {0, 13}, {11, 3.5}, shadow(130));
}

/// The eye, cheek and nostril on the picture's right.
void drawSide(QPainter& painter, Expression expression) {
    smudge(painter, {15, -13}, {15, 10}, shadow(150));
    painter.fillPath(lens({6, -20}, {28, -19}, -4.5, -1), kHair);
    const QPainterPath eye = lens({9, -11.5}, {23, -12}, -3.2, 2.2);
    painter.fillPath(eye, QColor(208, 198, 190));
    fillOval(painter, {16, -12.3}, {3.2, 2.8}, kHair);
    painter.strokePath(eye, QPen(kHair, 0.9));

    smudge(painter, {20, 4}, {13, 9}, light(110));
    smudge(painter, {7, 3}, {3.5, 11}, shadow(60), -12);
    smudge(painter, {4.5, 11.5}, {3.5, 2}, shadow(240));
    if (expression == Expression::Smiling)
        smudge(painter, {17.5, 15}, {3.5, 15}, shadow(160), -40);
}

void drawMouth(QPainter& painter, Expression expression) {
    if (expression == Expression::Smiling) {
        painter.fillPath(lens({-19, 20}, {19, 20}, 0, 14), kLips);
        painter.fillPath(lens({-18, 20.5}, {18, 20.5}, 1.8, 10), shadow(255));
        painter.fillPath(lens({-14, 22}, {14, 22}, 0.8, 6.5), QColor(244, 240, 232));
        smudge(painter, {0, 37}, {13, 3}, shadow(80));
    } else {
        painter.fillPath(lens({-12, 27}, {12, 27}, -4, 4), kLips);
        painter.fillPath(lens({-12.5, 27.3}, {12.5, 27.3}, -1.6, 0), shadow(255));
        smudge(painter, {0, 34}, {11, 3.5}, shadow(110));
    }
}

}  // namespace

QRectF portraitFace(QSize size) {
    const double side = 0.45 * std::min(size.width(), size.height());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

QImage portrait(Expression expression, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kWall);
    drawPerson(picture, portraitFace(size), expression);
    return picture;
}

QString portraitPath(Expression expression, QSize size) {
    const QString path = scratchPath(expression == Expression::Smiling ? "smiling.png" : "neutral.png");
    portrait(expression, size).save(path);
    return path;
}

void drawPerson(QImage& picture, const QRectF& face, Expression expression) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(face.center());
    painter.scale(face.width() / 100, face.height() / 100);
    drawHead(painter);
    drawSide(painter, expression);
    painter.scale(-1, 1);
    drawSide(painter, expression);
    drawMouth(painter, expression);
}

}  // namespace test
