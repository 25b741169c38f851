#pragma once

#include "platform/base/Archive.h"
#include "platform/base/Signal.h"
#include "sharekit/PendingRequest.h"
#include "sharekit/ServiceSettings.h"
#include "sharekit/ShareTypes.h"

class RVKAuthorize;

/// The screen that shows the login page.
class RVKAuthorizeDelegate {
public:
    virtual ~RVKAuthorizeDelegate() = default;
    /// Load requestURL(), unless there is an errorCode(), and hand the redirect's values to didReceiveData().
    virtual void authorizationDidGetPrepared(RVKAuthorize& authorizer) = 0;
    virtual void authorizationDidRefreshToken(RVKAuthorize&) {}
    virtual void authorizationDidCancel(RVKAuthorize&) {}
    virtual void authorizationDidFinish(RVKAuthorize&) {}
};

namespace sharekit {

/// The parameters of a login task: the screen, held weakly, under "viewController".
QVariantMap loginParams(const Weak<RVKAuthorizeDelegate>& screen);
Weak<RVKAuthorizeDelegate> loginScreenOf(const QVariantMap& params);

struct Identity {
    QString userID;
    QString userName;
    QString nickName;
};

}  // namespace sharekit

/// Obtains one account's token, keeps it in the account's token file, and deletes it at logout. For the main thread.
class RVKAuthorize : public base::Object {
public:
    enum class Status { Idle = 0, Working = 1, Finished = 2, Failed = 3, Cancelled = 4 };
    enum class Type { OAuth1 = 0, OAuth2 = 1 };
    /// The step at which a network refused. A failed transfer is sharekit::kNetworkError.
    enum Refusal : int {
        kNoCredentials = 5,
        kNoRequestToken = 10,
        kNoAccessToken = 11,
        kNoUserInfo = 12,
        kNoRefresh = 13,
    };

    /// Takes the identity of a saved account, and its token from the token file.
    void restore(const sharekit::Identity& identity);

    Status status() const { return status_; }
    /// Fires on every announced status, also when it stays the same. cancel() and reset() are not announced.
    base::Signal<Status> statusAnnounced;
    int errorCode() const { return errorCode_; }
    void setDelegate(Weak<RVKAuthorizeDelegate> delegate) { delegate_ = std::move(delegate); }

    virtual Type oauthType() const = 0;
    /// The name of the network's token folder.
    const QString& SNSName() const { return snsName_; }
    const sharekit::ServiceSettings& settings() const { return settings_; }
    QString oauth_consumer_key() const { return settings_.text("key"); }
    /// The login page goes to an address that begins with this once the user has decided.
    QString oauth_callback() const { return settings_.text("redirect"); }
    /// The login page without its query.
    virtual QString authorizeURL() const = 0;
    /// The login page to load.
    const QString& requestURL() const { return requestURL_; }

    const QString& accessToken() const { return accessToken_; }
    const sharekit::Identity& identity() const { return identity_; }
    const QString& userID() const { return identity_.userID; }
    const QString& userName() const { return identity_.userName; }
    const QString& nickName() const { return identity_.nickName; }

    virtual bool isSessionValid() const = 0;
    virtual bool canRefreshToken() const { return false; }
    /// The "Authorization" header of a request; empty where the token travels among the parameters.
    virtual QString generateHeaderForMethod(net::HttpMethod method, const QString& url, const QVariantMap& params) = 0;

    virtual void startAuthorization() = 0;
    /// Finishes the login with the values that the popup read from the redirect. With an error it does nothing.
    void didReceiveData(const QVariantMap& data, const std::optional<sharekit::Error>& error = {});
    virtual void refreshAccessToken() {}
    void logout();
    void cancel();
    void reset();
    void cleanCookies();

    /// Makes the folders on the way, which only the user may enter.
    QString OAuthInfoSavedFilePath() const;
    bool storeOAuthInfo() const;

protected:
    /// A login clears the cookies of `cookieHosts`, or all cookies when there are none.
    RVKAuthorize(QString snsName, const QString& section, QStringList cookieHosts);

    virtual void continueLogin(const sharekit::Record& data) = 0;
    virtual void encodeTokens(base::Archive& archive) const = 0;
    virtual void decodeTokens(const base::Archive& archive) = 0;
    virtual void clearTokens() { accessToken_.clear(); }

    QString oauth_consumer_secret() const { return settings_.text("secret"); }
    void setAccessToken(const QString& token) { accessToken_ = token; }

    /// Sends a request of our own, with the error code cleared before `handler` runs.
    void send(net::HttpMethod method, const QString& url, const QVariantMap& params, const QString& authorization,
              sharekit::ReplyHandler handler);
    void requestFailed();

    void announce(Status status);
    void showLoginPage(const QString& url);
    /// Stores the token under that identity. One without a user id is a refusal.
    void finishLogin(const sharekit::Identity& identity);
    /// Ends the work. `callback` tells the delegate first.
    void end(int errorCode, void (RVKAuthorizeDelegate::*callback)(RVKAuthorize&) = nullptr);

private:
    void stopWork();

    QString snsName_;
    sharekit::ServiceSettings settings_;
    QStringList cookieHosts_;

    Status status_ = Status::Idle;
    int errorCode_ = sharekit::kNoError;
    QString requestURL_;
    QString accessToken_;
    sharekit::Identity identity_;
    bool loginUnfinished_ = false;
    Weak<RVKAuthorizeDelegate> delegate_;
    sharekit::PendingRequest request_{this, [this](net::HttpError) { requestFailed(); }};
};
