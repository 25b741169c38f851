#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace common {

/// Percent-encodes as UTF-8 everything but letters, digits and "-._~".
QString URLEncodedString(const QString& text);
QString URLDecodedString(const QString& text);

/// The address, "?" and the pairs in the order of their keys, joined by "&". Only the values are escaped.
/// Without parameters it is the address alone.
QString generateURL(const QString& address, const QVariantMap& params);

/// The unescaped value of the first parameter of exactly that name, in a query, a fragment or a bare list of pairs.
std::optional<QString> getStringFromUrl(const QString& url, const QString& needle);

/// The 32 characters after `needle":"` in a reply; empty when the needle does not occur.
QString getOpenidFromUrl(const QString& text, const QString& needle);

/// Digests of the UTF-8 bytes, in lower-case hexadecimal.
QString sha1(const QString& text);
QString md5(const QString& text);

/// The Base64 text of the HMAC-SHA1 digest.
QString signClearText(const QString& text, const QString& secret);

/// A random UUID, 36 characters with hyphens.
QString generateUuidString();

/// Repairs UTF-8 that was read as one character a byte. Empty when the low bytes are not valid UTF-8.
std::optional<QString> UTF8Change(const QString& text);

/// A regular expression that matches the text's characters in order, with anything between them.
QString regularStringFromSearchString(const QString& text);

/// Stores the value only when the key holds none. An invalid value stores nothing.
void setDefaultObject(QVariantMap& dictionary, const QVariant& value, const QString& key);

/// Negative, zero or positive as the first dotted version is older than, equal to or newer than the second.
int compareVersions(const QString& first, const QString& second);

/// The whole seconds as "01:02:05", with at most 99 hours.
QString durationText(double seconds);

}  // namespace common
