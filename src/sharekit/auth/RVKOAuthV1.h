#pragma once

#include "sharekit/auth/RVKAuthorize.h"

namespace sharekit {

/// What tells one network's OAuth 1.0a from another's.
struct OAuth1Profile {
    QString snsName;
    QString section;
    /// The folder of "request_token", "authorize" and "access_token".
    Endpoint oauthFolder;
    bool sendsCallback = true;
    /// The login page's parameters besides "oauth_token".
    QVariantMap loginExtras;
    /// Where the access token's reply names the user.
    QString userIDKey;
    QString nameKey;
    QStringList cookieHosts;
};

}  // namespace sharekit

/// The three steps of an OAuth 1.0a login, and the signing of every request after it.
class RVKOAuthV1 : public RVKAuthorize {
public:
    Type oauthType() const override { return Type::OAuth1; }
    QString authorizeURL() const override { return addressOf("authorize"); }
    bool isSessionValid() const override;
    QString generateHeaderForMethod(net::HttpMethod method, const QString& url, const QVariantMap& params) override;
    void startAuthorization() override;

protected:
    explicit RVKOAuthV1(sharekit::OAuth1Profile profile);

    /// Runs once the access token is taken from `reply`, and leads to finishLogin() or end().
    virtual void getUserInfo(const sharekit::Reply& reply);

    void continueLogin(const sharekit::Record& data) override;
    void encodeTokens(base::Archive& archive) const override;
    void decodeTokens(const base::Archive& archive) override;
    void clearTokens() override;

private:
    QString addressOf(const QString& step) const;
    void getRequestToken();
    void exchangeAccessToken(const QString& verifier);
    /// Posts to a step whose reply holds a token and its secret; one that does not ends with `refusal`.
    void askForToken(const QString& step, const QVariantMap& params, Refusal refusal, sharekit::ReplyHandler next);

    sharekit::OAuth1Profile profile_;
    /// The request token during a login, and then the access token.
    QString token_;
    QString tokenSecret_;
};
