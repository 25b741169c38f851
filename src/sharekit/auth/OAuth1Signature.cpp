#include "sharekit/auth/OAuth1Signature.h"

#include "common/StringTools.h"

namespace sharekit {
namespace {

using common::URLEncodedString;

/// Names and values are percent-encoded.
using Item = std::pair<QString, QString>;
using Items = QList<Item>;

Items oauthBaseComponents(const OAuth1Credentials& credentials) {
    Items items{{"oauth_timestamp", credentials.timestamp},
                {"oauth_nonce", credentials.nonce},
                {"oauth_signature_method", "HMAC-SHA1"},
                {"oauth_consumer_key", URLEncodedString(credentials.consumerKey)}};
    if (!credentials.token.isEmpty())
        items.append({"oauth_token", URLEncodedString(credentials.token)});
    return items;
}

Items encoded(const QVariantMap& params) {
    Items items;
    for (const auto& [name, value] : params.asKeyValueRange())
        items.append({URLEncodedString(name), URLEncodedString(value.toString())});
    return items;
}

Items sorted(Items items) {
    std::ranges::stable_sort(
        items, [](const Item& a, const Item& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    return items;
}

QString joined(const Items& items, const QString& pattern, const QString& separator) {
    QStringList texts;
    for (const auto& [name, value] : items)
        texts.append(pattern.arg(name, value));
    return texts.join(separator);
}

}  // namespace

QString signatureBaseString(const QString& method, const QString& url, const QVariantMap& params,
                            const OAuth1Credentials& credentials) {
    Items items = oauthBaseComponents(credentials);
    items.removeIf([&](const Item& item) { return params.contains(item.first); });
    const QString text = joined(sorted(items + encoded(params)), "%1=%2", "&");
    return method + '&' + URLEncodedString(url) + '&' + URLEncodedString(text);
}

QString authorizationHeader(const QString& method, const QString& url, const QVariantMap& params,
                            const OAuth1Credentials& credentials) {
    const QString signature = common::signClearText(signatureBaseString(method, url, params, credentials),
                                                    credentials.consumerSecret + '&' + credentials.tokenSecret);
    Items items = oauthBaseComponents(credentials) + sorted(encoded(params));
    items.append({"oauth_signature", URLEncodedString(signature)});
    return "OAuth " + joined(items, "%1=\"%2\"", ", ");
}

}  // namespace sharekit
