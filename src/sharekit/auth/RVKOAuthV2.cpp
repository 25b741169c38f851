#include "sharekit/auth/RVKOAuthV2.h"

#include "common/StringTools.h"
#include "platform/base/Clock.h"

using namespace sharekit;

namespace {

constexpr qint64 kForEverSeconds = 2000LL * 365 * 24 * 3600;

bool isInFuture(const QDateTime& date) {
    return date.isValid() && date > base::currentDate();
}

}  // namespace

RVKOAuthV2::RVKOAuthV2(OAuth2Profile profile)
    : RVKAuthorize(profile.snsName, profile.section, profile.cookieHosts), profile_(std::move(profile)) {}

QVariantMap RVKOAuthV2::authorizationParams() const {
    QVariantMap params{{"client_id", oauth_consumer_key()},
                       {"redirect_uri", oauth_callback()},
                       {"response_type", profile_.flow == OAuth2Profile::Flow::Code ? "code" : "token"}};
    params.insert(profile_.loginExtras);
    return params;
}

bool RVKOAuthV2::isSessionValid() const {
    return !accessToken().isEmpty() && isInFuture(expiredDate_);
}

bool RVKOAuthV2::canRefreshToken() const {
    return profile_.refresh != OAuth2Profile::Refresh::Never && isInFuture(refreshExpiredDate_);
}

QString RVKOAuthV2::generateHeaderForMethod(net::HttpMethod, const QString&, const QVariantMap&) {
    return profile_.headerScheme.isEmpty() ? QString() : profile_.headerScheme + ' ' + accessToken();
}

void RVKOAuthV2::startAuthorization() {
    const auto self = retained(this);
    if (status() == Status::Working)
        return;
    if (isSessionValid())
        return end(kNoError);
    announce(Status::Working);
    if (canRefreshToken())
        refreshAccessToken();
    else
        prepareLogin();
}

void RVKOAuthV2::prepareLogin() {
    if (authorizeURL().isEmpty() || oauth_consumer_key().isEmpty() || oauth_callback().isEmpty())
        requestFailed();
    else
        showLoginPage(loginPageURL());
}

QString RVKOAuthV2::loginPageURL() const {
    return common::generateURL(authorizeURL(), authorizationParams());
}

void RVKOAuthV2::continueLogin(const Record& data) {
    if (profile_.flow == OAuth2Profile::Flow::Implicit)
        return acceptLoginGrant(data);
    requestGrant(
        {{"grant_type", "authorization_code"}, {"redirect_uri", oauth_callback()}, {"code", data.string("code")}});
}

void RVKOAuthV2::requestGrant(QVariantMap fields) {
    fields.insert({{"client_id", oauth_consumer_key()}, {"client_secret", oauth_consumer_secret()}});
    send(net::HttpMethod::Post, tokenURL(), fields, {},
         [this](const Reply& reply) { acceptLoginGrant(readGrant(reply)); });
}

void RVKOAuthV2::acceptLoginGrant(const Record& grant) {
    // The login may be another person's, to whom the old refresh token does not belong.
    refreshToken_.clear();
    if (takeTokens(grant))
        getUserInfo(grant);
    else
        end(kNoAccessToken);
}

void RVKOAuthV2::refreshAccessToken() {
    constexpr auto kDidRefresh = &RVKAuthorizeDelegate::authorizationDidRefreshToken;
    if (profile_.refresh == OAuth2Profile::Refresh::Never)
        return;
    if (refreshToken_.isEmpty())
        return end(kNoRefresh, kDidRefresh);

    announce(Status::Working);
    QVariantMap fields{
        {"client_id", oauth_consumer_key()}, {"grant_type", "refresh_token"}, {"refresh_token", refreshToken_}};
    if (profile_.refresh == OAuth2Profile::Refresh::WithSecret)
        fields.insert("client_secret", oauth_consumer_secret());
    send(net::HttpMethod::Post, tokenURL(), fields, {}, [this](const Reply& reply) {
        if (!takeTokens(readGrant(reply)))
            return end(kNoRefresh, kDidRefresh);
        storeOAuthInfo();
        end(kNoError, kDidRefresh);
    });
}

bool RVKOAuthV2::takeTokens(const Record& grant) {
    if (grant.string("access_token").isEmpty())
        return false;
    setAccessToken(grant.string("access_token"));
    if (const QString token = grant.string("refresh_token"); !token.isEmpty())
        refreshToken_ = token;

    const QDateTime now = base::currentDate().toUTC();
    const qint64 lifetime = std::clamp(lifetimeOf(grant), -kForEverSeconds, kForEverSeconds);
    expiredDate_ = now.addSecs(lifetime == 0 ? kForEverSeconds : lifetime);
    refreshExpiredDate_ = now.addSecs(profile_.refreshTokenExpiresTime);
    return true;
}

void RVKOAuthV2::get(const QString& path, const QVariantMap& query, ReplyHandler handler) {
    send(net::HttpMethod::Get, settings().address({"api", path}), query, {}, std::move(handler));
}

void RVKOAuthV2::finishLoginAs(const QString& userID, const QString& name) {
    if (name.isEmpty())
        end(kNoUserInfo);
    else
        finishLogin({userID, name, name});
}

void RVKOAuthV2::encodeTokens(base::Archive& archive) const {
    archive.set("accessToken", accessToken());
    archive.set("expiredDate", expiredDate_);
    archive.set("refreshToken", refreshToken_);
    archive.set("refreshExpiredDate", refreshExpiredDate_);
}

void RVKOAuthV2::decodeTokens(const base::Archive& archive) {
    if (archive.string("accessToken").isEmpty())
        return;
    setAccessToken(archive.string("accessToken"));
    expiredDate_ = archive.date("expiredDate");
    refreshToken_ = archive.string("refreshToken");
    refreshExpiredDate_ = archive.date("refreshExpiredDate");
}

void RVKOAuthV2::clearTokens() {
    RVKAuthorize::clearTokens();
    refreshToken_.clear();
    refreshExpiredDate_ = {};
}
