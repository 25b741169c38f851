#include "sharekit/auth/RVKOAuthV1.h"

#include "common/StringTools.h"
#include "platform/base/Clock.h"
#include "sharekit/auth/OAuth1Signature.h"

#include <QRandomGenerator>

using namespace sharekit;

RVKOAuthV1::RVKOAuthV1(OAuth1Profile profile)
    : RVKAuthorize(profile.snsName, profile.section, profile.cookieHosts), profile_(std::move(profile)) {}

bool RVKOAuthV1::isSessionValid() const {
    return !accessToken().isEmpty() && !tokenSecret_.isEmpty();
}

QString RVKOAuthV1::generateHeaderForMethod(net::HttpMethod method, const QString& url, const QVariantMap& params) {
    const QString timestamp = QString::number(base::currentDate().toSecsSinceEpoch());
    const QString nonce = common::sha1(timestamp + QString::number(QRandomGenerator::global()->generate64()));
    return authorizationHeader(net::methodName(method), url, params,
                               {oauth_consumer_key(), oauth_consumer_secret(), token_, tokenSecret_, timestamp, nonce});
}

void RVKOAuthV1::startAuthorization() {
    const auto self = retained(this);
    announce(Status::Working);
    if (isSessionValid())
        end(kNoError);
    else if (oauth_consumer_key().isEmpty() || oauth_callback().isEmpty())
        requestFailed();
    else
        getRequestToken();
}

void RVKOAuthV1::getRequestToken() {
    clearTokens();
    QVariantMap params;
    if (profile_.sendsCallback)
        params.insert("oauth_callback", oauth_callback());
    askForToken("request_token", params, kNoRequestToken, [this](const Reply&) {
        QVariantMap query = profile_.loginExtras;
        query.insert("oauth_token", token_);
        showLoginPage(common::generateURL(authorizeURL(), query));
    });
}

void RVKOAuthV1::continueLogin(const Record& data) {
    token_ = data.string("token");
    exchangeAccessToken(data.string("verifier"));
}

void RVKOAuthV1::exchangeAccessToken(const QString& verifier) {
    askForToken("access_token", {{"oauth_verifier", verifier}}, kNoAccessToken, [this](const Reply& reply) {
        setAccessToken(token_);
        getUserInfo(reply);
    });
}

void RVKOAuthV1::getUserInfo(const Reply& reply) {
    const Record user = reply.query({profile_.userIDKey, profile_.nameKey});
    const QString name = user.string(profile_.nameKey);
    finishLogin({user.string(profile_.userIDKey), name, name});
}

void RVKOAuthV1::askForToken(const QString& step, const QVariantMap& params, Refusal refusal, ReplyHandler next) {
    const QString url = addressOf(step);
    // The parameters travel in the header alone.
    const QString header = generateHeaderForMethod(net::HttpMethod::Post, url, params);
    send(net::HttpMethod::Post, url, {}, header, [this, refusal, next = std::move(next)](const Reply& reply) {
        const Record grant = reply.query({"oauth_token", "oauth_token_secret"});
        token_ = grant.string("oauth_token");
        tokenSecret_ = grant.string("oauth_token_secret");
        if (token_.isEmpty() || tokenSecret_.isEmpty())
            end(refusal);
        else
            next(reply);
    });
}

QString RVKOAuthV1::addressOf(const QString& step) const {
    return settings().address({profile_.oauthFolder.host, profile_.oauthFolder.path + step});
}

void RVKOAuthV1::encodeTokens(base::Archive& archive) const {
    archive.set("oauthToken", token_);
    archive.set("oauthTokenSecret", tokenSecret_);
}

void RVKOAuthV1::decodeTokens(const base::Archive& archive) {
    token_ = archive.string("oauthToken");
    tokenSecret_ = archive.string("oauthTokenSecret");
    setAccessToken(token_);
}

void RVKOAuthV1::clearTokens() {
    RVKAuthorize::clearTokens();
    token_.clear();
    tokenSecret_.clear();
}
