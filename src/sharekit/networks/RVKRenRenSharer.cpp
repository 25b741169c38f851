#include "sharekit/networks/RVKRenRenSharer.h"

using namespace sharekit;

RVKRenRenAuthorize::RVKRenRenAuthorize()
    : RVKOAuthV2({
          .snsName = "RenRen",
          .section = "renren",
          .loginPage = {"login", "/oauth/authorize"},
          .loginExtras = {{"display", "touch"},
                          {"x_renew", "true"},
                          {"scope", "photo_upload status_update read_user_album create_album read_user_photo"}},
          .token = {"login", "/oauth/token"},
          .refresh = OAuth2Profile::Refresh::WithSecret,
          .refreshTokenExpiresTime = 1410055407,
      }) {}

void RVKRenRenAuthorize::getUserInfo(const Record& grant) {
    finishLogin({grant.string("user.id"), grant.string("user.name"), grant.string("user.name")});
}

const NetworkProfile& RVKRenRenSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::RenRen,
        .className = "RVKRenRenSharer",
        .name = "人人网",
        .apiPath = "/restserver.do/",
        .textLength = {.longest = 240},
        .imageBytes = 8 << 20,
        .steps = {{Method::UploadPhoto, {"upload_image"}},
                  {Method::Albums, {"albums_list"}},
                  {Method::CreateAlbum, {"create_album"}},
                  {Method::AlbumInfo, {"album_info"}}},
        .errorCodes = {{300, kFailure}, {1, kAlbumMissing}},
        .logoutRemovesAccount = true,
    };
    return profile;
}

RVKRenRenSharer::RVKRenRenSharer() : RVKSharer(profile(), std::make_shared<RVKRenRenAuthorize>()) {
    defineAction("upload_image", &RVKRenRenSharer::upload_image);
    defineAction("albums_list", &RVKRenRenSharer::albums_list);
    defineAction("album_info", &RVKRenRenSharer::album_info);
}

QVariantMap RVKRenRenSharer::requestParams() const {
    return {{"access_token", oauth().accessToken()}, {"format", "JSON"}, {"v", "1.0"}};
}

void RVKRenRenSharer::call(const QString& method, const QVariantMap& params, ReplyHandler handler) {
    const MediaField photo{.parameter = "upload", .fileName = "upload.jpg", .contentType = "image/jpg"};
    post({}, merged(params, {{"method", method}}), {.media = {photo}}, std::move(handler));
}

void RVKRenRenSharer::finishWithList(const QString& key, const Reply& reply) {
    if (reply.isList())
        finish({{key, reply.root()}});
    else
        dealWithErrorCode(reply.integer("error_code"));
}

void RVKRenRenSharer::upload_image(const QVariantMap& params) {
    call("photos.upload", params, [this, params](const Reply& reply) {
        if (!reply.hasText("src_big"))
            return dealWithErrorCode(reply.integer("error_code"));
        noteUpload();
        setImageURL(reply.string("src_big"));
        if (needRefreshAblum())
            albums_list(params);
        else
            finish();
    });
}

void RVKRenRenSharer::albums_list(const QVariantMap& params) {
    call("photos.getAlbums", merged(params, {{"uid", userID()}, {"count", "1000"}}), [this](const Reply& reply) {
        if (!needRefreshAblum())
            return finishWithList("AlbumList", reply);
        if (reply.isList())
            storeAlbums(reply.toList(), "aid", reply.string("0.aid"), reply.string("0.name"));
        finish();
    });
}

void RVKRenRenSharer::album_info(const QVariantMap& params) {
    call("photos.get", merged(params, {{"uid", userID()}, {"count", "10"}}),
         [this](const Reply& reply) { finishWithList("PhotosList", reply); });
}
