#pragma once

#include "sharekit/NetworkProfile.h"
#include "sharekit/RVKAction.h"
#include "sharekit/auth/RVKAuthorize.h"

#include <map>

namespace sharekit {

/// A parameter that names a file to attach.
struct MediaField {
    enum class Kind { Photo, Video, VideoWithinLimits };

    QString parameter;
    Kind kind = Kind::Photo;
    QString part;  ///< The parameter's own name when empty.
    QString fileName;
    QString contentType;
};

struct RequestOptions {
    std::vector<MediaField> media;
    std::chrono::seconds timeout{60};
    /// Whether an OAuth 1.0a signature covers the form's plain fields.
    bool signsFields = true;
};

}  // namespace sharekit

/// One account on one network or, before its login, a network that may be added. It executes one action at a time for
/// a task. A network is a profile, an authorizer and a function for each action; Networks.h makes them by name.
/// For the main thread.
class RVKSharer : public base::Object {
public:
    enum class Status { Idle = 10, Executing = 11, Finished = 12, Failed = 13, Cancelled = 14, Paused = 15 };

    sharekit::SharerType sharerType() const { return profile_.type; }
    const QString& sharerName() const { return profile_.name; }
    const QString& className() const { return profile_.className; }
    QString sharerAPIPrefix() const { return settings().address({"api", profile_.apiPath}); }
    sharekit::Features features() const { return profile_.features; }
    bool canDownloadPhotos() const { return profile_.canDownloadPhotos; }
    bool isSupportResumableUpload() const { return profile_.steps.contains(sharekit::Method::ResumeUpload); }
    double timeBetweenUploads() const { return 2.0; }
    sharekit::TextLimit textLengthLimited() const { return profile_.textLength; }
    qint64 imageBytesSizeLimited() const { return profile_.imageBytes; }
    virtual qint64 videoBytesSizeLimited() const { return profile_.videoBytes; }
    virtual double videoTimeLimited() const { return profile_.videoSeconds; }

    RVKAuthorize& oauth() const { return *oauth_; }
    /// Empty before the login. They outlast a logout.
    const QString& userID() const { return identity_.userID; }
    const QString& userName() const { return identity_.userName; }
    const QString& nickName() const { return identity_.nickName; }
    /// The network's name, "_" and the user id: what the screens file an account's things under.
    QString accountKey() const { return sharerName() + '_' + userID(); }
    bool isSameAccount(const RVKSharer& other) const;
    /// A UUID made at the login.
    const QString& tag() const { return tag_; }
    const QString& iconName() const { return iconName_; }
    void setIconName(const QString& name) { iconName_ = name; }

    /// The screens change these three in place, and then have the service save them.
    QVariantMap& featureSettingsDict() { return featureSettings_; }
    const QVariantMap& featureSettingsDict() const { return featureSettings_; }
    QVariantList& recentContactUsersArr() { return recentContactUsers_; }
    QVariantList& recentTopicsArr() { return recentTopics_; }

    /// The account's entry in the accounts file, and back. The token is in a file of its own.
    QVariantMap saveValues() const;
    void restore(const QVariantMap& values);

    /// Set when no album is chosen: an upload then reads the album list and chooses one.
    bool needRefreshAblum() const { return needRefreshAblum_; }
    void setNeedRefreshAblum(bool need) { needRefreshAblum_ = need; }

    /// Empty for a method that the network does not offer.
    std::vector<RVKAction> createActionsWithMethod(sharekit::Method method, const QVariantMap& params) const;
    /// Forgets what an earlier upload left behind. A resumed one keeps its session.
    void prepareForUpload(sharekit::Method method);
    /// Ends with an announcement of Finished or Failed, which may come before it returns.
    void executeAction(const RVKAction& action);
    void cancel();
    void retry();
    void pause();
    void resume() { status_ = Status::Idle; }
    void remove();

    Status status() const { return status_; }
    /// Fires whenever an action has finished or failed.
    base::Signal<> actionEnded;
    int errorCode() const { return errorCode_; }
    const std::optional<sharekit::Error>& error() const { return error_; }
    /// What the last action hands on to the next, or to the task's owner.
    const std::optional<QVariantMap>& responseData() const { return responseData_; }
    const QString& imageURL() const { return imageURL_; }
    const QString& shortImageURL() const { return shortImageURL_; }
    const QDateTime& lastUpload() const { return lastUpload_; }

    /// The task for which the account reports.
    int taskTag() const { return taskTag_; }
    void setTaskTag(int tag) { taskTag_ = tag; }
    void setUploadProgressDelegate(Weak<sharekit::UploadProgressDelegate> delegate);

    /// Whether the video may be uploaded. One that is too large or too long sets the error code.
    bool videoLimit(const QString& path);

protected:
    using Reply = sharekit::Reply;
    using ReplyHandler = sharekit::ReplyHandler;

    /// The profile must outlive the account.
    RVKSharer(const sharekit::NetworkProfile& profile, std::shared_ptr<RVKAuthorize> authorizer);

    /// Makes a member the function of the action whose APIFounction() is `name`.
    template <typename Network>
    void defineAction(const QString& name, void (Network::*function)(const QVariantMap&)) {
        actions_[name] = std::bind_front(function, static_cast<Network*>(this));
    }

    virtual void login(const QVariantMap& params);
    void logout(const QVariantMap&);
    void refresh_token(const QVariantMap&);
    /// As refresh_token(), but without a refresh token the login counts as expired.
    void refreshToken(const QVariantMap& params);
    void startLogin(const QVariantMap& params);

    /// The parameters that the network wants in every call of get() and post().
    virtual QVariantMap requestParams() const { return {}; }
    /// Withdraws whatever the current action waits for besides its request.
    virtual void stopWaiting() {}
    virtual void forgetUploadSession() {}

    /// Calls an action under the API prefix.
    void get(const QString& action, const QVariantMap& params, ReplyHandler handler);
    void post(const QString& action, const QVariantMap& params, const sharekit::RequestOptions& options,
              ReplyHandler handler);
    /// Builds, signs and sends a request, or fails the action.
    void createRequestWithHttpMethod(net::HttpMethod method, const QString& url, const QVariantMap& params,
                                     const sharekit::RequestOptions& options, ReplyHandler handler);
    /// Clears the last outcome. Without a valid session it fails the action and answers false.
    [[nodiscard]] bool beginRequest();
    /// A reply that is a JSON object has become responseData() by the time `handler` runs.
    void send(std::shared_ptr<net::HttpRequest> request, ReplyHandler handler,
              sharekit::PendingRequest::Route route = sharekit::PendingRequest::Route::Queued);
    void reportProgressOf(net::HttpRequest& request);

    void finish();
    void finish(const QVariantMap& response);
    void fail(int errorCode);
    /// Fails with our counterpart of the network's error number.
    void dealWithErrorCode(qint64 networkCode);
    /// Finishes, or fails with the network's error number.
    void finishIf(bool succeeded, qint64 networkCode);

    const sharekit::ServiceSettings& settings() const { return oauth_->settings(); }
    const Weak<sharekit::UploadProgressDelegate>& uploadProgressDelegate() const { return uploadProgressDelegate_; }
    void setResponseData(std::optional<QVariantMap> response) { responseData_ = std::move(response); }
    void setError(std::optional<sharekit::Error> error) { error_ = std::move(error); }
    void setImageURL(const QString& link) { imageURL_ = link; }
    void setShortImageURL(const QString& link) { shortImageURL_ = link; }
    void noteUpload();
    /// Writes the albums into the settings, and the chosen one when `id` is not empty.
    void storeAlbums(const QVariantList& albums, const QString& idKey = {}, const QString& id = {},
                     const QString& name = {});

private:
    enum class AuthorizerWork { Login, Refresh, Logout };

    void authorizerDidAnnounce(RVKAuthorize::Status status);
    void adoptLogin();
    bool attachMedia(net::Form& form, const sharekit::MediaField& field, const QString& path);
    void requestFailed(net::HttpError error);
    void stopAction();
    void announce(Status status);

    const sharekit::NetworkProfile& profile_;
    std::shared_ptr<RVKAuthorize> oauth_;
    std::map<QString, std::function<void(const QVariantMap&)>> actions_;

    sharekit::Identity identity_;
    QString tag_;
    QString iconName_;
    QVariantMap featureSettings_;
    QVariantList recentContactUsers_;
    QVariantList recentTopics_;
    bool needRefreshAblum_ = false;

    Status status_ = Status::Idle;
    int errorCode_ = sharekit::kNoError;
    std::optional<sharekit::Error> error_;
    std::optional<QVariantMap> responseData_;
    QString imageURL_;
    QString shortImageURL_;
    QDateTime lastUpload_;
    int taskTag_ = 0;
    Weak<sharekit::UploadProgressDelegate> uploadProgressDelegate_;
    /// Set only while the current action waits for it: a screen may refresh the token on its own.
    std::optional<AuthorizerWork> authorizerWork_;
    sharekit::PendingRequest request_{this, [this](net::HttpError error) { requestFailed(error); }};
};
