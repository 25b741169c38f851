#pragma once

#include "platform/base/Files.h"

#include <QVariant>

/// A property list is a QVariant made of QVariantMap, QVariantList, QString, bool, 64-bit integers, double, QDateTime
/// and QByteArray. An invalid QVariant is "nothing": it is what bad input reads as, and it is left out when writing.
/// Points, sizes and rectangles are written as their texts.
namespace base {

enum class PlistFormat { Xml, Binary };

QVariant parsePlist(const QByteArray& data);
/// Empty when the value holds something that a property list cannot.
std::optional<QByteArray> serializePlist(const QVariant& value, PlistFormat format = PlistFormat::Xml);

/// A file that exists and is damaged is logged.
QVariant readPlist(const QString& path);
bool writePlist(const QString& path, const QVariant& value, PlistFormat format = PlistFormat::Xml,
                FileAccess access = FileAccess::Usual);

}  // namespace base
