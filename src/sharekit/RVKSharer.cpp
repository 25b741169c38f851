#include "sharekit/RVKSharer.h"

#include "common/StringTools.h"
#include "platform/av/Asset.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "sharekit/PhotoPreparation.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVNetworkManager.h"
#include "sharekit/auth/RVKOAuthV2.h"

using namespace sharekit;
using net::HttpMethod;

namespace {

constexpr int kSecondsSinceImaginedUpload = 30;

ErrorCode codeFor(net::HttpError error) {
    switch (error) {
    case net::HttpError::ConnectionFailure:
    case net::HttpError::TimedOut: return kNetworkError;
    case net::HttpError::AuthenticationRequired: return kLoginExpired;
    case net::HttpError::Cancelled: return kRequestCancelled;
    case net::HttpError::FileError:
    case net::HttpError::TooManyRedirections: break;
    }
    return kFailure;
}

}  // namespace

RVKSharer::RVKSharer(const NetworkProfile& profile, std::shared_ptr<RVKAuthorize> authorizer)
    : profile_(profile), oauth_(std::move(authorizer)),
      lastUpload_(base::currentDate().addSecs(-kSecondsSinceImaginedUpload)) {
    defineAction("login", &RVKSharer::login);
    defineAction("logout", &RVKSharer::logout);
    defineAction("refresh_token", &RVKSharer::refresh_token);
    defineAction("refreshToken", &RVKSharer::refreshToken);
    oauth_->statusAnnounced.connect(this, [this](RVKAuthorize::Status status) { authorizerDidAnnounce(status); });
}

// The account

bool RVKSharer::isSameAccount(const RVKSharer& other) const {
    return sharerType() == other.sharerType() && userID() == other.userID();
}

QVariantMap RVKSharer::saveValues() const {
    QVariantMap values;
    const auto put = [&](const QString& key, const auto& value) {
        if (!value.isEmpty())
            values.insert(key, value);
    };
    put("userID", userID());
    put("userName", userName());
    put("nickName", nickName());
    put("className", className());
    put("tag", tag_);
    put("RVKSharerIconName", iconName_);
    put("featureSettingsDict", featureSettings_);
    put("recentContactUsersArr", recentContactUsers_);
    put("recentTopicsArr", recentTopics_);
    return values;
}

void RVKSharer::restore(const QVariantMap& values) {
    identity_ = {values["userID"].toString(), values["userName"].toString(), values["nickName"].toString()};
    tag_ = values["tag"].toString();
    iconName_ = values["RVKSharerIconName"].toString();
    featureSettings_ = values["featureSettingsDict"].toMap();
    recentContactUsers_ = values["recentContactUsersArr"].toList();
    recentTopics_ = values["recentTopicsArr"].toList();
    oauth_->restore(identity_);
}

void RVKSharer::storeAlbums(const QVariantList& albums, const QString& idKey, const QString& id, const QString& name) {
    featureSettings_.insert("AlbumsArray", albums);
    if (!id.isEmpty())
        featureSettings_.insert({{"Album", name}, {idKey, id}});
}

// Actions

std::vector<RVKAction> RVKSharer::createActionsWithMethod(Method method, const QVariantMap& params) const {
    if (method == Method::Login)
        return {{"login", params}};
    if (method == Method::Logout)
        return {{"logout", params}};
    const auto steps = profile_.steps.find(method);
    if (steps == profile_.steps.end())
        return {};

    std::vector<RVKAction> actions;
    if (method != Method::RefreshToken && !oauth_->isSessionValid() && oauth_->canRefreshToken())
        actions.push_back({profile_.refreshStep, params});
    for (const QString& step : steps->second)
        actions.push_back({step, params});
    return actions;
}

void RVKSharer::prepareForUpload(Method method) {
    imageURL_.clear();
    shortImageURL_.clear();
    if (method != Method::ResumeUpload)
        forgetUploadSession();
}

void RVKSharer::executeAction(const RVKAction& action) {
    const auto self = retained(this);
    errorCode_ = kNoError;
    error_.reset();
    responseData_.reset();
    const auto function = actions_.find(action.APIFounction());
    if (function == actions_.end())
        return announce(Status::Failed);
    status_ = Status::Executing;
    function->second(action.params);
}

void RVKSharer::cancel() {
    if (status_ != Status::Executing)
        return;
    stopAction();
    oauth_->cancel();
    status_ = Status::Cancelled;
}

void RVKSharer::retry() {
    if (status_ != Status::Failed && status_ != Status::Cancelled)
        return;
    errorCode_ = kNoError;
    status_ = Status::Idle;
}

void RVKSharer::pause() {
    if (status_ != Status::Executing)
        return;
    stopAction();
    status_ = Status::Paused;
}

void RVKSharer::remove() {
    cancel();
    status_ = Status::Idle;
}

void RVKSharer::stopAction() {
    request_.drop();
    authorizerWork_.reset();
    stopWaiting();
}

void RVKSharer::finish() {
    announce(Status::Finished);
}

void RVKSharer::finish(const QVariantMap& response) {
    responseData_ = response;
    finish();
}

void RVKSharer::fail(int errorCode) {
    errorCode_ = errorCode;
    announce(Status::Failed);
}

void RVKSharer::dealWithErrorCode(qint64 networkCode) {
    const int code = int(networkCode);
    base::logInfo("%@ answered with the error %d", sharerName(), code);
    const auto counterpart = profile_.errorCodes.find(code);
    fail(counterpart == profile_.errorCodes.end() ? code : counterpart->second);
}

void RVKSharer::finishIf(bool succeeded, qint64 networkCode) {
    if (succeeded)
        finish();
    else
        dealWithErrorCode(networkCode);
}

void RVKSharer::announce(Status status) {
    const auto self = retained(this);
    status_ = status;
    actionEnded();
}

void RVKSharer::noteUpload() {
    lastUpload_ = base::currentDate();
}

// Login, logout and refresh

void RVKSharer::login(const QVariantMap& params) {
    if (!oauth_->isSessionValid())
        oauth_->cleanCookies();
    startLogin(params);
}

void RVKSharer::startLogin(const QVariantMap& params) {
    if (oauth_->isSessionValid())
        return finish();
    authorizerWork_ = AuthorizerWork::Login;
    oauth_->setDelegate(loginScreenOf(params));
    oauth_->startAuthorization();
}

void RVKSharer::logout(const QVariantMap&) {
    authorizerWork_ = AuthorizerWork::Logout;
    oauth_->logout();
}

void RVKSharer::refresh_token(const QVariantMap&) {
    if (oauth_->isSessionValid())
        return finish();
    authorizerWork_ = AuthorizerWork::Refresh;
    oauth_->refreshAccessToken();
}

void RVKSharer::refreshToken(const QVariantMap& params) {
    const auto* authorizer = dynamic_cast<const RVKOAuthV2*>(oauth_.get());
    if (oauth_->isSessionValid() || (authorizer && !authorizer->refreshToken().isEmpty()))
        refresh_token(params);
    else
        fail(kLoginExpired);
}

void RVKSharer::authorizerDidAnnounce(RVKAuthorize::Status status) {
    if (!authorizerWork_ || (status != RVKAuthorize::Status::Finished && status != RVKAuthorize::Status::Failed))
        return;
    const AuthorizerWork work = *std::exchange(authorizerWork_, std::nullopt);
    if (status == RVKAuthorize::Status::Failed)
        return fail(oauth_->errorCode() == kNetworkError ? kNetworkError : kFailure);

    if (work == AuthorizerWork::Login)
        adoptLogin();
    else if (work == AuthorizerWork::Logout && profile_.logoutRemovesAccount)
        RVKShareService::shareService().removeExistSharer(*this);
    finish();
}

void RVKSharer::adoptLogin() {
    identity_ = oauth_->identity();
    tag_ = common::generateUuidString();
    auto& service = RVKShareService::shareService();
    const auto self = retained(this);
    if (std::ranges::count(service.sharers(), self) > 0)
        return service.saveSharers();
    service.sharers().push_back(self);
    service.cleanAndSortSharer();
}

// Requests

void RVKSharer::get(const QString& action, const QVariantMap& params, ReplyHandler handler) {
    createRequestWithHttpMethod(HttpMethod::Get, sharerAPIPrefix() + action, merged(params, requestParams()), {},
                                std::move(handler));
}

void RVKSharer::post(const QString& action, const QVariantMap& params, const RequestOptions& options,
                     ReplyHandler handler) {
    createRequestWithHttpMethod(HttpMethod::Post, sharerAPIPrefix() + action, merged(params, requestParams()), options,
                                std::move(handler));
}

void RVKSharer::createRequestWithHttpMethod(HttpMethod method, const QString& url, const QVariantMap& params,
                                            const RequestOptions& options, ReplyHandler handler) {
    if (!beginRequest())
        return;
    const bool isGet = method == HttpMethod::Get;
    const auto request = net::HttpRequest::create(method, isGet ? common::generateURL(url, params) : url);
    request->setTimeout(options.timeout);

    QVariantMap fields = params;
    if (!isGet) {
        for (const MediaField& media : options.media)
            fields.remove(media.parameter);
        net::Form form = formOf(fields);
        for (const MediaField& media : options.media) {
            if (!params.contains(media.parameter))
                continue;
            if (!attachMedia(form, media, params[media.parameter].toString()))
                return announce(Status::Failed);
            reportProgressOf(*request);
        }
        request->setBody(form.body());
    }

    const QString header = oauth_->generateHeaderForMethod(method, url, options.signsFields ? fields : QVariantMap());
    if (!header.isEmpty())
        request->setHeader("Authorization", header);
    const bool atOnce = !isGet && oauth_->oauthType() == RVKAuthorize::Type::OAuth2;
    send(request, std::move(handler), atOnce ? PendingRequest::Route::AtOnce : PendingRequest::Route::Queued);
}

bool RVKSharer::attachMedia(net::Form& form, const MediaField& field, const QString& path) {
    net::Content content = net::FileContent{path};
    if (field.kind == MediaField::Kind::Photo) {
        const QByteArray jpeg = resizeImage(path, sharerType(), RVNetworkManager::manager().currentNetworkStatus());
        if (jpeg.isEmpty())
            return false;
        content = jpeg;
    } else if (field.kind == MediaField::Kind::VideoWithinLimits && !videoLimit(path)) {
        return false;
    }
    form.addFile(field.part.isEmpty() ? field.parameter : field.part, std::move(content), field.fileName,
                 field.contentType);
    return true;
}

bool RVKSharer::videoLimit(const QString& path) {
    if (path.isEmpty())
        return false;
    if (base::fileSize(path) > videoBytesSizeLimited() || std::floor(av::Asset(path).duration()) > videoTimeLimited()) {
        errorCode_ = kVideoOverLimit;
        return false;
    }
    return true;
}

bool RVKSharer::beginRequest() {
    errorCode_ = kNoError;
    responseData_.reset();
    if (oauth_->isSessionValid())
        return true;
    fail(kLoginExpired);
    return false;
}

void RVKSharer::send(std::shared_ptr<net::HttpRequest> request, ReplyHandler handler, PendingRequest::Route route) {
    const auto requestFinished = [this, handler = std::move(handler)](const Reply& reply) {
        responseData_ = reply.isMap() ? std::optional(reply.toMap()) : std::nullopt;
        handler(reply);
    };
    request_.send(std::move(request), requestFinished, route);
}

void RVKSharer::requestFailed(net::HttpError error) {
    error_ = Error{"HTTP", int(error)};
    fail(codeFor(error));
}

void RVKSharer::setUploadProgressDelegate(Weak<UploadProgressDelegate> delegate) {
    uploadProgressDelegate_ = std::move(delegate);
}

void RVKSharer::reportProgressOf(net::HttpRequest& request) {
    request.onUploadProgress(base::tied(this, [this](float progress) {
        uploadProgressDelegate_.notify(&UploadProgressDelegate::setProgress, progress);
    }));
}
