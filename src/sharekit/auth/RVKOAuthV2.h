#pragma once

#include "sharekit/auth/RVKAuthorize.h"

namespace sharekit {

/// What tells one network's OAuth 2.0 from another's.
struct OAuth2Profile {
    enum class Flow { Code, Implicit };
    enum class Refresh { Never, WithSecret, WithoutSecret };

    QString snsName;
    QString section;
    Flow flow = Flow::Code;
    Endpoint loginPage;
    /// The page's parameters besides "client_id", "redirect_uri" and "response_type".
    QVariantMap loginExtras;
    Endpoint token;
    Refresh refresh = Refresh::Never;
    int refreshTokenExpiresTime = 0;
    /// The word before the token in the "Authorization" header. Empty where there is no such header.
    QString headerScheme;
    QStringList cookieHosts;
};

}  // namespace sharekit

/// Logs in, exchanges the code and refreshes the token as a profile says. A network adds how it learns who the user is.
class RVKOAuthV2 : public RVKAuthorize {
public:
    Type oauthType() const override { return Type::OAuth2; }
    QString authorizeURL() const override { return settings().address(profile_.loginPage); }
    QVariantMap authorizationParams() const;

    const QDateTime& expiredDate() const { return expiredDate_; }
    const QString& refreshToken() const { return refreshToken_; }
    const QDateTime& refreshExpiredDate() const { return refreshExpiredDate_; }

    bool isSessionValid() const override;
    bool canRefreshToken() const override;
    QString generateHeaderForMethod(net::HttpMethod, const QString&, const QVariantMap&) override;

    void startAuthorization() override;
    /// Fails at once when there is no refresh token.
    void refreshAccessToken() override;

protected:
    explicit RVKOAuthV2(sharekit::OAuth2Profile profile);

    /// Runs once the tokens are taken from `grant`, and leads to finishLogin() or end().
    virtual void getUserInfo(const sharekit::Record& grant) = 0;
    /// Leads to showLoginPage() or end().
    virtual void prepareLogin();
    virtual QString loginPageURL() const;
    virtual sharekit::Record readGrant(const sharekit::Reply& reply) const { return reply; }
    /// Seconds for which the access token lasts; 0 is for ever.
    virtual qint64 lifetimeOf(const sharekit::Record& grant) const { return grant.integer("expires_in"); }

    void continueLogin(const sharekit::Record& data) override;
    void encodeTokens(base::Archive& archive) const override;
    void decodeTokens(const base::Archive& archive) override;
    void clearTokens() override;

    QString tokenURL() const { return settings().address(profile_.token); }
    /// Posts the fields with the application's credentials, and goes on to getUserInfo().
    void requestGrant(QVariantMap fields);
    /// A GET on the API host.
    void get(const QString& path, const QVariantMap& query, sharekit::ReplyHandler handler);
    /// finishLogin() for a network that knows one name, which must not be empty.
    void finishLoginAs(const QString& userID, const QString& name);

private:
    bool takeTokens(const sharekit::Record& grant);
    void acceptLoginGrant(const sharekit::Record& grant);

    sharekit::OAuth2Profile profile_;
    QDateTime expiredDate_;
    QString refreshToken_;
    QDateTime refreshExpiredDate_;
};
