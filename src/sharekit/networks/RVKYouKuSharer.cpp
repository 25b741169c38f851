#include "sharekit/networks/RVKYouKuSharer.h"

#include "common/StringTools.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"
#include "platform/net/Reachability.h"

#include <QCryptographicHash>
#include <QFile>

using namespace sharekit;
using net::HttpMethod;

namespace {

constexpr std::chrono::seconds kPostTimeout{300};
constexpr int kMostFailedAnswers = 10;

/// Hands a file's MD5 to the main thread, unless it is cancelled first. That of an unreadable file is empty.
class FileDigest : public base::Operation {
public:
    FileDigest(QString path, std::function<void(const QString&)> done)
        : path_(std::move(path)), done_(std::move(done)) {}

private:
    void main() override {
        base::post([self = retained(this), md5 = compute()] {
            if (!self->isCancelled())
                self->done_(md5);
        });
    }

    QString compute() const {
        constexpr qint64 kChunk = 1 << 16;
        QFile file(path_);
        QCryptographicHash hash(QCryptographicHash::Md5);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        while (!file.atEnd() && !isCancelled()) {
            const QByteArray chunk = file.read(kChunk);
            if (chunk.isEmpty())
                return {};
            hash.addData(chunk);
        }
        return QString::fromLatin1(hash.result().toHex());
    }

    QString path_;
    std::function<void(const QString&)> done_;
};

std::optional<QByteArray> readSlice(const QString& path, qint64 offset, qint64 length) {
    QFile file(path);
    if (offset < 0 || length < 0 || !file.open(QIODevice::ReadOnly) || offset > file.size() || !file.seek(offset))
        return std::nullopt;
    return file.read(std::min(length, file.size() - offset));
}

}  // namespace

RVKYouKuAuthorize2::RVKYouKuAuthorize2()
    : RVKOAuthV2({
          .snsName = "YouKu",
          .section = "youku",
          .loginPage = {"api", "/v2/oauth2/authorize"},
          .token = {"api", "/v2/oauth2/token"},
          .refresh = OAuth2Profile::Refresh::WithoutSecret,
          .refreshTokenExpiresTime = 999899999,
      }) {}

void RVKYouKuAuthorize2::getUserInfo(const Record&) {
    get("/v2/users/myinfo.json", {{"access_token", accessToken()}, {"client_id", oauth_consumer_key()}},
        [this](const Reply& user) { finishLoginAs(user.string("id"), user.string("name")); });
}

const NetworkProfile& RVKYouKuSharer::profile() {
    static const QStringList slicing{"gupload/new_slice", "gupload/upload_slice", "uploads/commit.json",
                                     "videos/show_basic.json"};
    static const NetworkProfile profile{
        .type = SharerType::Youku,
        .className = "RVKYouKuSharer",
        .name = "优酷",
        .apiPath = "/v2/",
        .features = kVideos,
        .textLength = {1, 50},
        .videoBytes = 1 << 30,
        .steps = {{Method::UploadVideo,
                   QStringList{"uploads/create.json", "gupload/create_file", "gupload/check"} + slicing},
                  {Method::ResumeUpload, slicing},
                  {Method::RefreshToken, {"refreshToken"}}},
        .refreshStep = "refreshToken",
        .errorCodes = {{120010223, kLoginExpired}, {120010111, kDuplicateContent}, {0, kFailure}},
        .logoutRemovesAccount = true,
    };
    return profile;
}

RVKYouKuSharer::RVKYouKuSharer() : RVKSharer(profile(), std::make_shared<RVKYouKuAuthorize2>()) {
    defineAction("uploads_create_json", &RVKYouKuSharer::uploads_create_json);
    defineAction("gupload_create_file", &RVKYouKuSharer::gupload_create_file);
    defineAction("gupload_check", &RVKYouKuSharer::gupload_check);
    defineAction("gupload_new_slice", &RVKYouKuSharer::gupload_new_slice);
    defineAction("gupload_upload_slice", &RVKYouKuSharer::gupload_upload_slice);
    defineAction("uploads_commit_json", &RVKYouKuSharer::uploads_commit_json);
    defineAction("videos_show_basic_json", &RVKYouKuSharer::videos_show_basic_json);
}

RVKYouKuSharer::~RVKYouKuSharer() {
    RVKYouKuSharer::stopWaiting();
}

void RVKYouKuSharer::login(const QVariantMap& params) {
    startLogin(params);  // with the cookies as they are
}

void RVKYouKuSharer::uploads_create_json(const QVariantMap& params) {
    upload_ = {.params = params, .filePath = params["file"].toString()};
    if (videoLimit(upload_.filePath))
        caculateTheMD5WithFilePath(upload_.filePath);
    else
        fail(errorCode());
}

void RVKYouKuSharer::caculateTheMD5WithFilePath(const QString& path) {
    digest_ = std::make_shared<FileDigest>(path, base::tied(this, [this](const QString& md5) { createWithMD5(md5); }));
    digestQueue_.add(digest_);
}

void RVKYouKuSharer::stopWaiting() {
    if (const auto digest = std::exchange(digest_, nullptr))
        digest->cancel();
}

void RVKYouKuSharer::createWithMD5(const QString& md5) {
    if (md5.isEmpty())
        return fail(kFailure);
    QVariantMap fields{{"access_token", oauth().accessToken()},
                       {"client_id", oauth().oauth_consumer_key()},
                       {"file_size", base::fileSize(upload_.filePath)},
                       {"file_md5", md5},
                       {"copyright_type", "original"}};
    const QVariantMap& given = upload_.params;
    if (!given["latitude"].toString().isEmpty())
        fields.insert({{"latitude", given["latitude"]}, {"longitude", given["longitude"]}});
    for (const char* key : {"description", "public_type", "title", "tags"}) {
        if (given.contains(key))
            fields.insert(key, given[key]);
    }
    if (given.contains("fileName"))
        fields.insert("file_name", given["fileName"]);
    post("uploads/create.json", fields, {.timeout = kPostTimeout}, [this](const Reply& reply) { didRegister(reply); });
}

void RVKYouKuSharer::didRegister(const Reply& reply) {
    if (!reply.hasText("upload_token"))
        return finishStepIf(false, reply);
    const QUrl server("//" + reply.string("upload_server_uri"));
    upload_.token = reply.string("upload_token");
    upload_.serverIP = net::firstIPv4Address(server.host());
    upload_.serverPort = server.port();
    upload_.instant = reply.string("instant_upload_ok") != "no";
    finish(merged(reply.toMap(), {{"IsInstaceUpload", upload_.instant ? "YES" : "NO"},
                                  {"UploadServerIP", upload_.serverIP},
                                  {"UploadToken", upload_.token}}));
}

void RVKYouKuSharer::gupload_create_file(const QVariantMap&) {
    callUploadServer(HttpMethod::Post, "gupload/create_file",
                     {{"ext", "mov"}, {"file_size", base::fileSize(upload_.filePath)}, {"slice_length", "256"}},
                     [this](const Reply& reply) { finishStepIf(!reply.text().contains("error"), reply); });
}

void RVKYouKuSharer::gupload_check(const QVariantMap&) {
    callUploadServer(HttpMethod::Get, "gupload/check", {},
                     [this](const Reply& reply) { finishStepIf(reply.hasText("upload_server_ip"), reply); });
}

void RVKYouKuSharer::gupload_new_slice(const QVariantMap&) {
    if (upload_.token.isEmpty())
        return fail(kFailure);
    callUploadServer(HttpMethod::Get, "gupload/new_slice", {},
                     [this](const Reply& reply) { finishStepIf(reply.hasInteger("slice_task_id"), reply); });
}

void RVKYouKuSharer::gupload_upload_slice(const QVariantMap& slice) {
    if (!beginRequest())
        return;
    const Record wanted(slice);
    const auto bytes = readSlice(upload_.filePath, wanted.integer("offset"), wanted.integer("length"));
    if (!bytes) {
        base::logWarning("Failed to open file");
        return fail(kFailure);
    }

    QVariantMap query{{"upload_token", upload_.token}};
    for (const char* key : {"slice_task_id", "offset", "length"})
        query.insert(key, wanted.integer(key));
    const auto request =
        net::HttpRequest::create(HttpMethod::Post, common::generateURL(uploadServerURL("gupload/upload_slice"), query));
    request->setBody({"application/octet-stream", {*bytes}});
    request->setTimeout(kPostTimeout);
    send(request, [this, slice](const Reply& reply) { didSendSlice(slice, reply); });
}

void RVKYouKuSharer::didSendSlice(const QVariantMap& slice, const Reply& reply) {
    if (!reply.hasInteger("slice_task_id"))
        return finishStepIf(false, reply);
    const bool finished = reply.at("finished").root().toBool();
    if (!finished && reply.integer("length") == 0) {
        base::logInfo("last step failed,try again !");
        return ++upload_.failedAnswers > kMostFailedAnswers ? fail(kNoError) : gupload_upload_slice(slice);
    }

    const double size = double(std::max<qint64>(base::fileSize(upload_.filePath), 1));
    reportProgress(finished ? 1.0f : float(double(reply.integer("offset")) / size));
    if (status() != Status::Executing)
        return;  // whoever heard of the progress has stopped the task
    if (finished)
        finish();
    else
        gupload_upload_slice(reply.toMap());
}

void RVKYouKuSharer::reportProgress(float progress) {
    const auto ofTask = std::dynamic_pointer_cast<RVKYouKuProgressDelegate>(uploadProgressDelegate().lock());
    if (const auto delegate = ofTask ? ofTask : progressDelegate_.lock())
        delegate->didGotNewProgress(progress, taskTag());
}

void RVKYouKuSharer::uploads_commit_json(const QVariantMap&) {
    const QVariantMap fields{{"access_token", oauth().accessToken()},
                             {"client_id", oauth().oauth_consumer_key()},
                             {"upload_token", upload_.token},
                             {"upload_server_ip", upload_.serverIP}};
    post("uploads/commit.json", fields, {.timeout = kPostTimeout}, [this](const Reply& reply) {
        noteError(reply);
        if (!reply.hasText("video_id"))
            return fail(kNoError);
        upload_.videoID = reply.string("video_id");
        upload_.serverIP.clear();
        finish();
    });
}

void RVKYouKuSharer::videos_show_basic_json(const QVariantMap&) {
    if (upload_.videoID.isEmpty())
        return finish();
    get("videos/show_basic.json", {{"client_id", oauth().oauth_consumer_key()}, {"video_id", upload_.videoID}},
        [this](const Reply& reply) {
            noteError(reply);
            setImageURL(reply.string("link"));
            finish();
        });
}

QString RVKYouKuSharer::uploadServerURL(const QString& action) const {
    // The upload servers are addressed by number and speak no TLS. They never see the access token.
    const QString port = upload_.serverPort < 0 ? QString() : ':' + QString::number(upload_.serverPort);
    return "http://" + upload_.serverIP + port + '/' + action;
}

void RVKYouKuSharer::callUploadServer(HttpMethod method, const QString& action, const QVariantMap& params,
                                      ReplyHandler handler) {
    const RequestOptions options =
        method == HttpMethod::Post ? RequestOptions{.timeout = kPostTimeout} : RequestOptions{};
    createRequestWithHttpMethod(method, uploadServerURL(action), merged(params, {{"upload_token", upload_.token}}),
                                options, std::move(handler));
}

void RVKYouKuSharer::noteError(const Reply& reply) {
    if (reply.has("error"))
        setError(Error{reply.string("error.description"), int(reply.integer("error.code"))});
}

void RVKYouKuSharer::finishStepIf(bool succeeded, const Reply& reply) {
    noteError(reply);
    finishIf(succeeded, reply.integer("error.code"));
}
