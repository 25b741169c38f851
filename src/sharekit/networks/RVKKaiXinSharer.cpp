#include "sharekit/networks/RVKKaiXinSharer.h"

#include "platform/base/Text.h"

using namespace sharekit;

RVKKaiXinAuthorize::RVKKaiXinAuthorize()
    : RVKOAuthV2({
          .snsName = "Kaixin",
          .section = "kaixin",
          .flow = OAuth2Profile::Flow::Implicit,
          .loginPage = {"api", "/oauth2/authorize"},
          .loginExtras = {{"state", "kaiXinAuthorize"},
                          {"oauth_client", "1"},
                          {"scope", "user_photo basic create_album upload_photo"}},
          .token = {"api", "/oauth2/access_token"},
          .refresh = OAuth2Profile::Refresh::WithSecret,
          .refreshTokenExpiresTime = 5174000,
      }) {}

void RVKKaiXinAuthorize::getUserInfo(const Record&) {
    get("/users/me.json", {{"access_token", accessToken()}}, [this](const Reply& user) {
        finishLogin({user.string("uid"), user.string("name"), user.string("name")});
    });
}

const NetworkProfile& RVKKaiXinSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Kaixin,
        .className = "RVKKaiXinSharer",
        .name = "开心网",
        .apiPath = "/",
        .textLength = {1, 280},
        .imageBytes = 10 << 20,
        .steps = {{Method::UploadPhoto, {"upload_image"}},
                  {Method::Trends, {"trends_list"}},
                  {Method::Albums, {"albums_list"}},
                  {Method::CreateAlbum, {"create_album"}},
                  {Method::AlbumInfo, {"album_info"}}},
        .errorCodes = {{304, kNetworkRefusedB},
                       {404, kNetworkRefusedB},
                       {400, kAlbumMissing},
                       {403, kAlbumMissing},
                       {4000103, kAlbumMissing},
                       {40001, kLoginExpired},
                       {40003, kLoginExpired},
                       {40017, kLoginExpired},
                       {40018, kLoginExpired},
                       {40029, kLoginExpired},
                       {40051, kLoginExpired},
                       {4000208, kNetworkRefusedA},
                       {4000209, kNetworkRefusedC},
                       {4000214, kDuplicateContent}},
    };
    return profile;
}

RVKKaiXinSharer::RVKKaiXinSharer() : RVKSharer(profile(), std::make_shared<RVKKaiXinAuthorize>()) {
    defineAction("upload_image", &RVKKaiXinSharer::upload_image);
    defineAction("trends_list", &RVKKaiXinSharer::trends_list);
    defineAction("albums_list", &RVKKaiXinSharer::albums_list);
    defineAction("create_album", &RVKKaiXinSharer::create_album);
    defineAction("album_info", &RVKKaiXinSharer::album_info);
    defineAction("getEmotions", &RVKKaiXinSharer::getEmotions);
}

void RVKKaiXinSharer::upload_image(const QVariantMap& params) {
    if (needRefreshAblum() && albumID_.isEmpty())
        return createAlbumAndThen({{"title", "Glimmora"}}, [this, params] { upload_image(params); });

    QVariantMap fields = merged(params, {{"cover", "size"}});
    if (needRefreshAblum())
        fields.insert("albumid", albumID_);
    post("photo/upload.json", fields, {.media = {{"pic"}}}, [this, fields](const Reply& reply) {
        if (!reply.hasText("src"))
            return dealWithErrorCode(reply.integer("error_code"));
        noteUpload();
        setShortImageURL(reply.string("src"));
        if (needRefreshAblum())
            albums_list(fields);
        else
            finish();
    });
}

void RVKKaiXinSharer::create_album(const QVariantMap& params) {
    createAlbumAndThen(params, [this] { finish(); });
}

void RVKKaiXinSharer::createAlbumAndThen(const QVariantMap& params, std::function<void()> next) {
    post("album/create.json", params, {}, [this, next = std::move(next)](const Reply& reply) {
        if (!reply.hasText("albumid"))
            return dealWithErrorCode(reply.integer("error_code"));
        albumID_ = reply.string("albumid");
        next();
    });
}

void RVKKaiXinSharer::albums_list(const QVariantMap& params) {
    get("album/show.json", merged(params, {{"num", "1000"}}), [this](const Reply& reply) {
        if (reply.isList()) {
            if (needRefreshAblum())
                storeAlbums(albumsTakingUploads(reply.toList()));
            return finish({{"data", reply.root()}});
        }
        const Record albums = reply.at("data");
        if (needRefreshAblum() && albums.isList())
            chooseOwnAlbum(albums.toList());
        finishIf(needRefreshAblum() || albums.isList(), reply.integer("error_code"));
    });
}

bool RVKKaiXinSharer::takesUploads(const QString& albumID) {
    return base::leadingInteger(albumID) != 0;
}

QVariantList RVKKaiXinSharer::albumsTakingUploads(QVariantList albums) {
    albums.removeIf([](const QVariant& album) { return !takesUploads(Record(album).string("albumid")); });
    return albums;
}

void RVKKaiXinSharer::chooseOwnAlbum(const QVariantList& list) {
    const QVariantList albums = albumsTakingUploads(list);
    for (const QVariant& album : albums) {
        if (const Record record(album); record.string("albumid") == albumID_)
            return storeAlbums(albums, "albumid", albumID_, record.string("title"));
    }
    storeAlbums(albums);
}

void RVKKaiXinSharer::album_info(const QVariantMap& params) {
    get("photo/show.json", merged(params, {{"num", "10"}}),
        [this](const Reply& reply) { finishIf(reply.hasCount("paging.total"), reply.integer("error_code")); });
}

void RVKKaiXinSharer::trends_list(const QVariantMap&) {
    get("records/topics.json", {}, [this](const Reply& reply) {
        if (reply.isList())
            finish({{"TrendsList", reply.root()}});
        else
            dealWithErrorCode(reply.integer("error_code"));
    });
}

void RVKKaiXinSharer::getEmotions(const QVariantMap& range) {
    if (!emoticons_.getEmotions(range, [this] { finish(); }))
        fail(kNoError);
}
