#pragma once

#include <QImage>

namespace test {

/// Gives the director a context and its default programs, as the launch does. Throws when there is no GL.
void startEngine();

/// The sample photograph, stretched to that size.
QImage photographOfSize(QSize size);

/// The mean difference of the colour channels, in levels; a margin of that many pixels is left out.
double meanDifference(const QImage& a, const QImage& b, int margin = 0);

}  // namespace test
