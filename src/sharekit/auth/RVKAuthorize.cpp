#include "sharekit/auth/RVKAuthorize.h"

#include "common/StringTools.h"
#include "platform/base/Paths.h"
#include "platform/net/Cookies.h"

#include <QFile>

using namespace sharekit;

namespace {

const QString kScreenKey = QStringLiteral("viewController");

void makePrivateFolder(const QString& path) {
    base::makeFolder(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/// A user id comes from the network and must not lead out of the folder.
QString asFileName(QString userID) {
    return userID.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C").replace(QChar(0), "%00");
}

}  // namespace

QVariantMap sharekit::loginParams(const Weak<RVKAuthorizeDelegate>& screen) {
    return {{kScreenKey, QVariant::fromValue(screen)}};
}

Weak<RVKAuthorizeDelegate> sharekit::loginScreenOf(const QVariantMap& params) {
    return params.value(kScreenKey).value<Weak<RVKAuthorizeDelegate>>();
}

RVKAuthorize::RVKAuthorize(QString snsName, const QString& section, QStringList cookieHosts)
    : snsName_(std::move(snsName)), settings_(section), cookieHosts_(std::move(cookieHosts)) {}

void RVKAuthorize::restore(const Identity& identity) {
    identity_ = identity;
    if (const auto archive = base::Archive::fromFile(OAuthInfoSavedFilePath()))
        decodeTokens(*archive);
}

void RVKAuthorize::didReceiveData(const QVariantMap& data, const std::optional<Error>& error) {
    if (error)
        return;
    const auto self = retained(this);
    loginUnfinished_ = true;
    continueLogin(Record(data));
}

void RVKAuthorize::logout() {
    const auto self = retained(this);
    stopWork();
    announce(Status::Working);
    cleanCookies();
    if (!base::removePath(OAuthInfoSavedFilePath()))
        return end(kFailure);
    clearTokens();
    identity_ = {};
    end(kNoError);
}

void RVKAuthorize::cancel() {
    if (status_ != Status::Working)
        return;
    stopWork();
    status_ = Status::Cancelled;
}

void RVKAuthorize::reset() {
    status_ = Status::Idle;
    errorCode_ = kNoError;
}

void RVKAuthorize::cleanCookies() {
    errorCode_ = kNoError;
    if (cookieHosts_.isEmpty())
        net::cookies::removeAll();
    for (const QString& host : cookieHosts_)
        net::cookies::removeFor(settings_.address({host, "/"}));
}

QString RVKAuthorize::OAuthInfoSavedFilePath() const {
    const QString accounts = base::libraryPath("ShareInfo");
    const QString folder = accounts + '/' + snsName_;
    makePrivateFolder(accounts);
    makePrivateFolder(folder);
    return folder + '/' + asFileName(userID()) + ".dat";
}

bool RVKAuthorize::storeOAuthInfo() const {
    base::Archive archive("RVKAuthorize");
    encodeTokens(archive);
    return archive.writeToFile(OAuthInfoSavedFilePath(), base::FileAccess::Private);
}

void RVKAuthorize::send(net::HttpMethod method, const QString& url, const QVariantMap& params,
                        const QString& authorization, ReplyHandler handler) {
    const bool isGet = method == net::HttpMethod::Get;
    const auto request = net::HttpRequest::create(method, isGet ? common::generateURL(url, params) : url);
    if (!isGet)
        request->setBody(formOf(params).body());
    if (!authorization.isEmpty())
        request->setHeader("Authorization", authorization);
    request_.send(request, [this, handler = std::move(handler)](const Reply& reply) {
        errorCode_ = kNoError;
        handler(reply);
    });
}

void RVKAuthorize::requestFailed() {
    end(kNetworkError, &RVKAuthorizeDelegate::authorizationDidFinish);
}

void RVKAuthorize::announce(Status status) {
    status_ = status;
    statusAnnounced(status);
}

void RVKAuthorize::showLoginPage(const QString& url) {
    errorCode_ = kNoError;
    requestURL_ = url;
    delegate_.notify(&RVKAuthorizeDelegate::authorizationDidGetPrepared, *this);
}

void RVKAuthorize::finishLogin(const Identity& identity) {
    if (identity.userID.isEmpty())
        return end(kNoUserInfo);
    identity_ = identity;
    loginUnfinished_ = false;
    storeOAuthInfo();
    end(kNoError, &RVKAuthorizeDelegate::authorizationDidFinish);
}

void RVKAuthorize::end(int errorCode, void (RVKAuthorizeDelegate::*callback)(RVKAuthorize&)) {
    const auto self = retained(this);
    stopWork();
    errorCode_ = errorCode;
    if (callback)
        delegate_.notify(callback, *this);
    announce(errorCode == kNoError ? Status::Finished : Status::Failed);
}

void RVKAuthorize::stopWork() {
    request_.drop();
    // A token whose owner was never learned would pass for a session at the next login.
    if (std::exchange(loginUnfinished_, false))
        clearTokens();
}
