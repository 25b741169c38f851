#include "sharekit/networks/RVKTumblrSharer.h"

#include "common/StringTools.h"

using namespace sharekit;

RVKTumblrAuthorize::RVKTumblrAuthorize()
    : RVKOAuthV1({
          .snsName = "Tumblr",
          .section = "tumblr",
          .oauthFolder = {"login", "/oauth/"},
          .loginExtras = {{"display", "touch"}},
      }) {}

void RVKTumblrAuthorize::getUserInfo(const Reply&) {
    const QString url = settings().address({"api", "/v2/user/info"});
    const QString header = generateHeaderForMethod(net::HttpMethod::Get, url, {});
    send(net::HttpMethod::Get, url, {}, header, [this](const Reply& reply) {
        const QString name = reply.string("response.user.name");
        finishLogin({name, name, name});
    });
}

const NetworkProfile& RVKTumblrSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Tumblr,
        .className = "RVKTumblrSharer",
        .name = "Tumblr",
        .apiPath = "/v2/",
        .canDownloadPhotos = true,
        .imageBytes = 5 << 20,
        .steps = {{Method::UploadPhoto, {"upload_image"}}, {Method::Photos, {"get_photos"}}},
    };
    return profile;
}

RVKTumblrSharer::RVKTumblrSharer() : RVKSharer(profile(), std::make_shared<RVKTumblrAuthorize>()) {
    defineAction("upload_image", &RVKTumblrSharer::upload_image);
    defineAction("get_photos", &RVKTumblrSharer::get_photos);
}

QString RVKTumblrSharer::blogHost() const {
    return common::URLEncodedString(userName()) + '.' + settings().text("blog_domain");
}

bool RVKTumblrSharer::accepts(const Reply& reply) {
    const QString message = reply.string("meta.msg");
    if (message == "OK" || message == "Created" || reply.hasText("response.id"))
        return true;
    setError(Error{message, int(reply.integer("meta.status"))});
    dealWithErrorCode(reply.integer("meta.status"));
    return false;
}

void RVKTumblrSharer::upload_image(const QVariantMap& params) {
    post("blog/" + blogHost() + "/post", params, {.media = {{"data"}}}, [this](const Reply& reply) {
        if (!accepts(reply))
            return;
        noteUpload();
        if (reply.hasText("response.id"))
            setImageURL("http://" + blogHost() + "/post/" + reply.string("response.id"));
        finish();
    });
}

void RVKTumblrSharer::get_photos(const QVariantMap& params) {
    const QVariantMap query = merged(params, {{"api_key", oauth().oauth_consumer_key()}, {"limit", "10"}});
    get("blog/" + blogHost() + "/posts/photo", query, [this](const Reply& reply) {
        if (accepts(reply))
            finish();
    });
}
