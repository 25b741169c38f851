#pragma once

#include <QFont>
#include <QSizeF>

namespace ui {

/// The interface's typeface, at a size in points.
QFont font(double size);
QFont boldFont(double size);

/// Has the list of installed fonts read now, and not when the first text is drawn. Any thread.
void preloadFonts();

/// On one line, rounded up.
QSizeF textSize(const QString& text, const QFont& font);
/// Wrapped at a width.
QSizeF textSize(const QString& text, const QFont& font, double width);

}  // namespace ui
