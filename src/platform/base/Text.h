#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>

namespace base {

QString formatList(const QString& pattern, const QVariantList& arguments);

namespace detail {
template <typename T>
QVariant formatArgument(const T& value) {
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return static_cast<qlonglong>(value);
    else if constexpr (std::is_convertible_v<T, QString>)
        return QString(value);
    else
        return QVariant(value);
}
}  // namespace detail

/// printf for QString, with "%@" for any value and "%2$@" for a position: format("IMG_%d.%@", 7, extension).
/// It is safe with any pattern, so a translated one may be used.
template <typename... Arguments>
QString format(const QString& pattern, const Arguments&... arguments) {
    return formatList(pattern, {detail::formatArgument(arguments)...});
}

/// The number at the start of a text, after any white space; 0 when there is none.
qint64 leadingInteger(QStringView text);
double leadingReal(QStringView text);

/// "{x, y}", "{width, height}" and "{{x, y}, {width, height}}". What is missing from a text reads as 0.
QString toText(QPointF point);
QString toText(QSizeF size);
QString toText(const QRectF& rect);
QPointF pointFromText(const QString& text);
QSizeF sizeFromText(const QString& text);
QRectF rectFromText(const QString& text);

}  // namespace base
