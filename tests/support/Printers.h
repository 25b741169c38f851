#pragma once

#include <QColor>
#include <QDateTime>
#include <QRectF>
#include <QVariant>

#include <iosfwd>

// These let GoogleTest show Qt's values in a failure. Every test has them through the precompiled header.
void PrintTo(const QString& value, std::ostream* stream);
void PrintTo(const QByteArray& value, std::ostream* stream);
void PrintTo(const QVariant& value, std::ostream* stream);
void PrintTo(const QPointF& value, std::ostream* stream);
void PrintTo(const QSize& value, std::ostream* stream);
void PrintTo(const QSizeF& value, std::ostream* stream);
void PrintTo(const QRectF& value, std::ostream* stream);
void PrintTo(const QColor& value, std::ostream* stream);
void PrintTo(const QDateTime& value, std::ostream* stream);
