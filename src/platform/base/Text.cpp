#include "platform/base/Text.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>

namespace base {
namespace {

const QString kRealPattern = QStringLiteral(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");

QString converted(const QString& flags, char conversion, const QVariant& value) {
    const QByteArray start = '%' + flags.toLatin1();
    switch (conversion) {
    case '@':
    case 's': return value.toString();
    case 'f':
    case 'g':
    case 'e': return QString::asprintf(QByteArray(start + conversion).constData(), value.toDouble());
    default: return QString::asprintf(QByteArray(start + "ll" + conversion).constData(), value.toLongLong());
    }
}

std::array<double, 4> numbersIn(const QString& text) {
    static const QRegularExpression real(kRealPattern);
    std::array<double, 4> numbers{};
    auto matches = real.globalMatch(text);
    for (double& number : numbers)
        number = matches.hasNext() ? matches.next().captured().toDouble() : 0;
    return numbers;
}

}  // namespace

QString formatList(const QString& pattern, const QVariantList& arguments) {
    static const QRegularExpression field(R"(%%|%(?:(\d)\$)?([-+0#]*\d{0,2}(?:\.\d{1,2})?)[lqzh]{0,2}([@sdiuxXfge]))");
    QString result;
    qsizetype copied = 0;
    int next = 0;
    for (const auto& match : field.globalMatch(pattern)) {
        result += QStringView(pattern).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (!match.hasCaptured(3)) {
            result += '%';
            continue;
        }
        const int index = match.capturedLength(1) > 0 ? match.captured(1).toInt() - 1 : next++;
        result += converted(match.captured(2), match.captured(3).front().toLatin1(), arguments.value(index));
    }
    return result + pattern.mid(copied);
}

qint64 leadingInteger(QStringView text) {
    return std::strtoll(text.trimmed().left(64).toLatin1().constData(), nullptr, 10);
}

double leadingReal(QStringView text) {
    static const QRegularExpression real('^' + kRealPattern);
    return real.match(text.trimmed().toString()).captured().toDouble();
}

QString toText(QPointF point) {
    return QStringLiteral("{%1, %2}")
        .arg(QString::number(point.x(), 'g', QLocale::FloatingPointShortest),
             QString::number(point.y(), 'g', QLocale::FloatingPointShortest));
}

QString toText(QSizeF size) {
    return toText(QPointF(size.width(), size.height()));
}

QString toText(const QRectF& rect) {
    return QStringLiteral("{%1, %2}").arg(toText(rect.topLeft()), toText(rect.size()));
}

QPointF pointFromText(const QString& text) {
    return rectFromText(text).topLeft();
}

QSizeF sizeFromText(const QString& text) {
    const auto numbers = numbersIn(text);
    return {numbers[0], numbers[1]};
}

QRectF rectFromText(const QString& text) {
    const auto [x, y, width, height] = numbersIn(text);
    return {x, y, width, height};
}

}  // namespace base
