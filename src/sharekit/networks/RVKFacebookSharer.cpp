#include "sharekit/networks/RVKFacebookSharer.h"

#include "common/StringTools.h"
#include "platform/base/Log.h"

using namespace sharekit;

namespace {

/// The network needs a while before it can tell an upload's link.
constexpr double kInfoDelaySeconds = 15;
constexpr std::chrono::seconds kVideoTimeout{1200};

}  // namespace

RVKFacebookAuthorize::RVKFacebookAuthorize()
    : RVKOAuthV2({
          .snsName = "Facebook",
          .section = "facebook",
          .flow = OAuth2Profile::Flow::Implicit,
          .loginPage = {"login", "/dialog/oauth"},
          .loginExtras = {{"scope", "friends_likes,read_stream,publish_stream,user_likes,user_photos,user_videos"}},
          .refreshTokenExpiresTime = 5174000,
      }) {}

void RVKFacebookAuthorize::getUserInfo(const Record&) {
    get("/me", {{"access_token", accessToken()}, {"fields", "id,name,video_upload_limits"}}, [this](const Reply& user) {
        videoTimeLimited_ = user.integer("video_upload_limits.length");
        videoSizeLimited_ = user.integer("video_upload_limits.size");
        finishLoginAs(user.string("id"), user.string("name"));
    });
}

void RVKFacebookAuthorize::encodeTokens(base::Archive& archive) const {
    RVKOAuthV2::encodeTokens(archive);
    archive.set("videoTimeLimited", videoTimeLimited_);
    archive.set("videoSizeLimited", videoSizeLimited_);
}

void RVKFacebookAuthorize::decodeTokens(const base::Archive& archive) {
    RVKOAuthV2::decodeTokens(archive);
    videoTimeLimited_ = archive.integer64("videoTimeLimited");
    videoSizeLimited_ = archive.integer64("videoSizeLimited");
}

const NetworkProfile& RVKFacebookSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Facebook,
        .className = "RVKFacebookSharer",
        .name = "Facebook",
        .apiPath = "/",
        .features = kPhotosAndVideos,
        .canDownloadPhotos = true,
        .steps = {{Method::UploadPhoto, {"upload_image", "get_photo_info"}},
                  {Method::UploadVideo, {"upload_video", "get_photo_info"}},
                  {Method::Albums, {"albums_list"}},
                  {Method::CreateAlbum, {"create_album"}},
                  {Method::Photos, {"get_photos"}}},
        .errorCodes = {{190, kLoginExpired}},
    };
    return profile;
}

RVKFacebookSharer::RVKFacebookSharer() : RVKSharer(profile(), std::make_shared<RVKFacebookAuthorize>()) {
    defineAction("upload_image", &RVKFacebookSharer::upload_image);
    defineAction("upload_video", &RVKFacebookSharer::upload_video);
    defineAction("get_photo_info", &RVKFacebookSharer::get_photo_info);
    defineAction("albums_list", &RVKFacebookSharer::albums_list);
    defineAction("create_album", &RVKFacebookSharer::create_album);
    defineAction("get_photos", &RVKFacebookSharer::get_photos);
}

void RVKFacebookSharer::upload_image(const QVariantMap& params) {
    isPhoto_ = true;
    QVariantMap fields = params;
    const QString album = common::URLEncodedString(fields.take("albumID").toString());
    post((album.isEmpty() ? "me" : album) + "/photos", fields, {.media = {{"source"}}},
         [this](const Reply& reply) { didUpload(reply); });
}

void RVKFacebookSharer::upload_video(const QVariantMap& params) {
    isPhoto_ = false;
    QVariantMap fields = params;
    fields.remove("albumID");
    createRequestWithHttpMethod(
        net::HttpMethod::Post, common::generateURL(settings().address({"upload", "/me/videos"}), requestParams()),
        fields, {.media = {{"source", MediaField::Kind::VideoWithinLimits}}, .timeout = kVideoTimeout},
        [this](const Reply& reply) { didUpload(reply); });
}

void RVKFacebookSharer::didUpload(const Reply& reply) {
    photoID_ = reply.string("id");
    if (!photoID_.isEmpty())
        noteUpload();
    finishIf(!photoID_.isEmpty(), reply.integer("error.code"));
}

void RVKFacebookSharer::get_photo_info(const QVariantMap&) {
    infoDelay_.start(kInfoDelaySeconds, [this] { delayToGetPhotoInfo(); });
}

void RVKFacebookSharer::delayToGetPhotoInfo() {
    base::logInfo("Delay!!!");
    get(common::URLEncodedString(photoID_), {}, [this](const Reply& reply) {
        setImageURL(reply.string(isPhoto_ ? "link" : "source"));
        if (needRefreshAblum() && (isPhoto_ || !reply.has("source")))
            albums_list({});
        else
            finish();
    });
}

void RVKFacebookSharer::albums_list(const QVariantMap&) {
    get("me/albums", {{"limit", "100"}}, [this](const Reply& reply) {
        const Record albums = reply.at("data");
        if (needRefreshAblum() && albums.isList())
            storeAlbums(albums.toList(), "id", albums.string("0.id"), albums.string("0.name"));
        finishIf(needRefreshAblum() || albums.isList(), reply.integer("error.code"));
    });
}

void RVKFacebookSharer::create_album(const QVariantMap& params) {
    post("me/albums", params, {},
         [this](const Reply& reply) { finishIf(reply.hasText("id"), reply.integer("error.code")); });
}

void RVKFacebookSharer::get_photos(const QVariantMap& params) {
    get("me/photos/uploaded", merged(params, {{"limit", "10"}}),
        [this](const Reply& reply) { finishIf(reply.isMap() && !reply.has("error"), reply.integer("error.code")); });
}
