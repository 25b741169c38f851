#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

namespace test {

enum class Expression { Neutral, Smiling };

/// Where `portrait` puts the face, from forehead to chin: a square in the middle, 0.45 of the shorter side.
QRectF portraitFace(QSize size);

/// A drawn person before a plain wall. The face engine finds the face from its second frame on, and gives the
/// smiling one level 2 or more and the neutral one 0.
QImage portrait(Expression expression, QSize size = {640, 480});

/// The same as a PNG file in the test's folder, to stand for a camera in the device file.
QString portraitPath(Expression expression, QSize size = {640, 480});

/// Adds a person to any picture. `face` is a square.
void drawPerson(QImage& picture, const QRectF& face, Expression expression);

}  // namespace test
