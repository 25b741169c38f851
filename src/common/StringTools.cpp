#include "common/StringTools.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <QVersionNumber>

namespace common {
namespace {

QString hexDigest(const QString& text, QCryptographicHash::Algorithm algorithm) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

}  // namespace

QString URLEncodedString(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString URLDecodedString(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString generateURL(const QString& address, const QVariantMap& params) {
    if (params.isEmpty())
        return address;
    QStringList pairs;
    for (const auto& [key, value] : params.asKeyValueRange())
        pairs << key + '=' + URLEncodedString(value.toString());
    return address + '?' + pairs.join('&');
}

std::optional<QString> getStringFromUrl(const QString& url, const QString& needle) {
    const QRegularExpression parameter("(?:^|[?&#])" + QRegularExpression::escape(needle) + "=([^&]*)");
    const QRegularExpressionMatch match = parameter.match(url);
    if (!match.hasMatch())
        return std::nullopt;
    // Some networks append this meaningless fragment to their redirects.
    const QString emptyFragment = QStringLiteral("#_=_");
    QString value = URLDecodedString(match.captured(1));
    return value.endsWith(emptyFragment) ? value.remove(emptyFragment) : value;
}

QString getOpenidFromUrl(const QString& text, const QString& needle) {
    constexpr qsizetype kOffset = 9;
    constexpr qsizetype kLength = 32;
    const qsizetype start = text.indexOf(needle);
    return start < 0 ? QString() : text.mid(start + kOffset, kLength);
}

QString sha1(const QString& text) {
    return hexDigest(text, QCryptographicHash::Sha1);
}

QString md5(const QString& text) {
    return hexDigest(text, QCryptographicHash::Md5);
}

QString signClearText(const QString& text, const QString& secret) {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(text.toUtf8(), secret.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString generateUuidString() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> UTF8Change(const QString& text) {
    QByteArray bytes;
    for (const QChar character : text)
        bytes += static_cast<char>(character.cell());
    const QString decoded = QString::fromUtf8(bytes);
    if (decoded.toUtf8() != bytes)
        return std::nullopt;
    return decoded;
}

QString regularStringFromSearchString(const QString& text) {
    QString pattern;
    for (const char32_t character : text.toUcs4()) {
        const QString literal = QString::fromUcs4(&character, 1);
        const bool isSpecial = QStringView(uR"(\^$.|?*+()[]{})").contains(literal);
        pattern += (isSpecial ? ".*(\\" : ".*(") + literal + ')';
    }
    return pattern + ".*";
}

void setDefaultObject(QVariantMap& dictionary, const QVariant& value, const QString& key) {
    if (value.isValid() && !dictionary.contains(key))
        dictionary.insert(key, value);
}

int compareVersions(const QString& first, const QString& second) {
    return QVersionNumber::compare(QVersionNumber::fromString(first).normalized(),
                                   QVersionNumber::fromString(second).normalized());
}

QString durationText(double seconds) {
    constexpr double kLongest = 1e9;
    const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, kLongest)) : 0;
    return QString::asprintf("%02d:%02d:%02d", std::min(whole / 3600, 99), whole / 60 % 60, whole % 60);
}

}  // namespace common
