#include "sharekit/networks/RVKQQZoneSharer.h"

#include "common/StringTools.h"

using namespace sharekit;

namespace {

constexpr int kOpenIDLength = 32;

}  // namespace

RVKQQZoneAuthorize::RVKQQZoneAuthorize()
    : RVKOAuthV2({
          .snsName = "QQZone",
          .section = "qqzone",
          .flow = OAuth2Profile::Flow::Implicit,
          .loginPage = {"login", "/oauth2.0/m_authorize"},
          .loginExtras = {{"display", "mobile"},
                          {"scope", "get_simple_userinfo,list_album,upload_pic,list_photo,add_album"}},
          .refreshTokenExpiresTime = 7676000,
          .cookieHosts = {"api", "login"},
      }) {}

void RVKQQZoneAuthorize::getUserInfo(const Record&) {
    get("/oauth2.0/me", {{"access_token", accessToken()}}, [this](const Reply& reply) {
        const QString openID = common::getOpenidFromUrl(reply.text(), "openid");
        if (openID.size() == kOpenIDLength)
            getNickname(openID);
        else
            end(kNoUserInfo);
    });
}

void RVKQQZoneAuthorize::getNickname(const QString& openID) {
    get("/user/get_simple_userinfo",
        {{"access_token", accessToken()}, {"openid", openID}, {"oauth_consumer_key", oauth_consumer_key()}},
        [this, openID](const Reply& user) { finishLoginAs(openID, user.string("nickname")); });
}

const NetworkProfile& RVKQQZoneSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::QQZone,
        .className = "RVKQQZoneSharer",
        .name = "QQ空间",
        .apiPath = "/",
        .textLength = {.longest = 200},
        .steps = {{Method::UploadPhoto, {"upload_image"}},
                  {Method::Albums, {"albums_list"}},
                  {Method::CreateAlbum, {"create_album"}},
                  {Method::AlbumInfo, {"album_info"}}},
        .errorCodes = {{3801, kAlbumMissing}, {100015, kLoginExpired}, {100029, kNetworkRefusedB}},
        .logoutRemovesAccount = true,
    };
    return profile;
}

RVKQQZoneSharer::RVKQQZoneSharer() : RVKSharer(profile(), std::make_shared<RVKQQZoneAuthorize>()) {
    defineAction("upload_image", &RVKQQZoneSharer::upload_image);
    defineAction("albums_list", &RVKQQZoneSharer::albums_list);
    defineAction("create_album", &RVKQQZoneSharer::create_album);
    defineAction("album_info", &RVKQQZoneSharer::album_info);
}

QVariantMap RVKQQZoneSharer::requestParams() const {
    return {{"oauth_consumer_key", oauth().oauth_consumer_key()},
            {"access_token", oauth().accessToken()},
            {"openid", oauth().userID()}};
}

void RVKQQZoneSharer::upload_image(const QVariantMap& params) {
    post("photo/upload_pic", params, {.media = {{"picture"}}}, [this, params](const Reply& reply) {
        if (!reply.hasText("large_url"))
            return dealWithErrorCode(reply.integer("ret"));
        noteUpload();
        setImageURL(reply.string("large_url"));
        if (needRefreshAblum())
            albums_list(params);
        else
            finish();
    });
}

void RVKQQZoneSharer::albums_list(const QVariantMap& params) {
    get("photo/list_album", params, [this](const Reply& reply) {
        if (!needRefreshAblum())
            return finishIf(reply.hasCount("albumnum"), reply.integer("ret"));
        if (reply.hasCount("albumnum") && reply.at("album").isList()) {
            // The names are UTF-8 in a reply that names no charset.
            const QString name = reply.string("album.0.name");
            storeAlbums(reply.at("album").toList(), "albumid", reply.string("album.0.albumid"),
                        common::UTF8Change(name).value_or(name));
        }
        finish();
    });
}

void RVKQQZoneSharer::create_album(const QVariantMap& params) {
    post("photo/add_album", params, {},
         [this](const Reply& reply) { finishIf(reply.hasText("albumid"), reply.integer("ret")); });
}

void RVKQQZoneSharer::album_info(const QVariantMap& params) {
    get("photo/list_photo", params,
        [this](const Reply& reply) { finishIf(reply.hasCount("total"), reply.integer("ret")); });
}
