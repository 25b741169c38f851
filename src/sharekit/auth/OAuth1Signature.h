#pragma once

#include <QVariantMap>

namespace sharekit {

/// What goes into a signature besides the request.
struct OAuth1Credentials {
    QString consumerKey;
    QString consumerSecret;
    QString token;  ///< Empty while the request token is being asked for.
    QString tokenSecret;
    QString timestamp;
    QString nonce;
};

/// The text that is signed. `url` has no query.
QString signatureBaseString(const QString& method, const QString& url, const QVariantMap& params,
                            const OAuth1Credentials& credentials);

/// The value of the "Authorization" header: the protocol's items, every parameter, and the HMAC-SHA1 signature.
QString authorizationHeader(const QString& method, const QString& url, const QVariantMap& params,
                            const OAuth1Credentials& credentials);

}  // namespace sharekit
