#include "sharekit/networks/RVKYouTubeSharer.h"

#include "common/StringTools.h"
#include "platform/base/Log.h"

using namespace sharekit;
using namespace std::chrono_literals;
using net::HttpMethod;

namespace {

constexpr auto kSessionTimeout = 600s;
constexpr auto kResumeTimeout = 100s;

QByteArray atomEntry(const QVariantMap& params) {
    static const QString kEntry = QStringLiteral(R"(<?xml version="1.0"?>
<entry xmlns="http://www.w3.org/2005/Atom" xmlns:media="http://search.yahoo.com/mrss/"
       xmlns:yt="http://gdata.youtube.com/schemas/2007">
<media:group>
<media:title type="plain">%1</media:title>
<media:description type="plain">
%2
</media:description>
<media:category scheme="http://gdata.youtube.com/schemas/2007/categories.cat">Entertainment</media:category>
<media:keywords>%3</media:keywords>
</media:group>
</entry>)");
    const auto text = [&](const char* key) { return params[key].toString().toHtmlEscaped(); };
    return kEntry.arg(text("title"), text("description"), text("tags")).toUtf8();
}

bool isPublished(const Reply& reply) {
    return reply.text().contains("published") && !reply.text().contains("Error");
}

}  // namespace

RVKYouTubeAuthorize::RVKYouTubeAuthorize()
    : RVKOAuthV2({
          .snsName = "YouTube",
          .section = "youtube",
          .loginPage = {"login", "/o/oauth2/auth"},
          .loginExtras = {{"access_type", "offline"}, {"state", "YouTube"}},
          .token = {"login", "/o/oauth2/token"},
          .refresh = OAuth2Profile::Refresh::WithSecret,
          .refreshTokenExpiresTime = 999989999,
      }) {}

QString RVKYouTubeAuthorize::loginPageURL() const {
    const auto scope = [this](const char* key) { return common::URLEncodedString(settings().text(key)); };
    return RVKOAuthV2::loginPageURL() + "&scope=" + scope("profile_scope") + '+' + scope("data_scope");
}

void RVKYouTubeAuthorize::getUserInfo(const Record&) {
    get("/feeds/api/users/default", {{"access_token", accessToken()}}, [this](const Reply& reply) {
        const Record user = reply.xml().at("entry");
        finishLoginAs(user.string("yt:username.text"), user.string("author.name.text"));
    });
}

const NetworkProfile& RVKYouTubeSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::YouTube,
        .className = "RVKYouTubeSharer",
        .name = "YouTube",
        .apiPath = "/youtube/v3/",
        .features = kVideos,
        .videoSeconds = 900,
        .steps = {{Method::UploadVideo, {"uploading/video/metadata", "uploading/video/file"}},
                  {Method::ResumeUpload, {"check/upload/status", "resume/upload"}},
                  {Method::RefreshToken, {"refreshToken"}}},
        .refreshStep = "refreshToken",
        .logoutRemovesAccount = true,
    };
    return profile;
}

RVKYouTubeSharer::RVKYouTubeSharer() : RVKSharer(profile(), std::make_shared<RVKYouTubeAuthorize>()) {
    defineAction("uploading_video_metadata", &RVKYouTubeSharer::uploading_video_metadata);
    defineAction("uploading_video_file", &RVKYouTubeSharer::uploading_video_file);
    defineAction("check_upload_status", &RVKYouTubeSharer::check_upload_status);
    defineAction("resume_upload", &RVKYouTubeSharer::resume_upload);
}

void RVKYouTubeSharer::uploading_video_metadata(const QVariantMap& params) {
    if (!beginRequest())
        return;
    filePath_ = params["file"].toString();
    if (!videoLimit(filePath_))
        return fail(errorCode());

    const auto request = net::HttpRequest::create(
        HttpMethod::Post, settings().address({"upload", "/resumable/feeds/api/users/default/uploads"}));
    request->setHeader("Authorization", "Bearer " + oauth().accessToken());
    request->setHeader("GData-Version", "2");
    request->setHeader("X-GData-Key", "key=" + settings().text("developer_key"));
    request->setHeader("Slug", params["fileName"].toString());
    request->setBody({"application/atom+xml; charset=UTF-8", {atomEntry(params)}});
    send(request, [this](const Reply& reply) {
        location_ = reply.headers()["location"].toString();
        setResponseData(reply.headers());
        finishIf(!location_.isEmpty(), kNoError);
    });
}

void RVKYouTubeSharer::uploading_video_file(const QVariantMap&) {
    if (location_.isEmpty())
        return fail(kFailure);
    const auto didReply = [this](const Reply& reply) {
        if (isPublished(reply))
            setImageURL(reply.xml().string("entry.media:group.media:player.url"));
        finishIf(isPublished(reply), kNoError);
    };
    send(fileRequest(HttpMethod::Post, 0, kSessionTimeout), didReply, PendingRequest::Route::AtOnce);
}

void RVKYouTubeSharer::check_upload_status(const QVariantMap&) {
    if (location_.isEmpty())
        return fail(kFailure);
    const auto request = net::HttpRequest::create(HttpMethod::Put, location_);
    request->setHeader("Content-Range", "bytes */*");
    request->setTimeout(kSessionTimeout);
    send(request, [this](const Reply& reply) {
        const QString prefix = "bytes=0-";
        const QString range = reply.headers()["range"].toString();
        if (range.startsWith(prefix))
            return finish(merged(reply.headers(), {{"offset", range.mid(prefix.size())}}));
        setResponseData(reply.headers());
        fail(kNoError);
    });
}

void RVKYouTubeSharer::resume_upload(const QVariantMap& params) {
    if (!base::fileExists(filePath_)) {
        base::logWarning("Failed to open file");
        return fail(kFailure);
    }
    const qint64 lastHeld = Record(params).integer("offset");
    const qint64 size = base::fileSize(filePath_);
    if (location_.isEmpty() || lastHeld >= size)
        return fail(kFailure);
    const auto request = fileRequest(HttpMethod::Put, lastHeld + 1, kResumeTimeout);
    request->setHeader("Content-Range", base::format("bytes %lld-%lld/%lld", lastHeld + 1, size - 1, size));
    send(request, [this](const Reply& reply) { finishIf(isPublished(reply), kNoError); });
}

std::shared_ptr<net::HttpRequest> RVKYouTubeSharer::fileRequest(HttpMethod method, qint64 offset,
                                                                std::chrono::seconds timeout) {
    auto request = net::HttpRequest::create(method, location_);
    request->setBody({"video/quicktime", {net::FileContent{filePath_, offset}}});
    request->setTimeout(timeout);
    reportProgressOf(*request);
    return request;
}
