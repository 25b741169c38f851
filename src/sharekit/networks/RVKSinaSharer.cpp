#include "sharekit/networks/RVKSinaSharer.h"

using namespace sharekit;

RVKSinaAuthorize::RVKSinaAuthorize()
    : RVKOAuthV2({
          .snsName = "Sina",
          .section = "sina",
          .loginPage = {"login", "/oauth2/authorize"},
          .loginExtras = {{"forcelogin", "true"}, {"display", "mobile"}},
          .token = {"api", "/oauth2/access_token"},
          .refreshTokenExpiresTime = 2491999,
          .headerScheme = "OAuth2",
      }) {}

void RVKSinaAuthorize::getUserInfo(const Record& grant) {
    const QString uid = grant.string("uid");
    get("/2/users/show.json", {{"access_token", accessToken()}, {"uid", uid}}, [this, uid](const Reply& user) {
        if (user.string("name").isEmpty())
            return end(kNoUserInfo);
        finishLogin({uid, user.string("name"), user.string("screen_name")});
    });
}

const NetworkProfile& RVKSinaSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Sina,
        .className = "RVKSinaSharer",
        .name = "新浪微博",
        .apiPath = "/2/",
        .textLength = {1, 280},
        .imageBytes = 5 << 20,
        .steps = {{Method::UploadPhoto, {"upload_image", "short_url"}},
                  {Method::Follow, {"follow_us"}},
                  {Method::Friends, {"friends_list"}},
                  {Method::Trends, {"trends_list"}}},
        .errorCodes = {{20016, kDuplicateContent}, {20017, kDuplicateContent}, {20019, kDuplicateContent}},
    };
    return profile;
}

RVKSinaSharer::RVKSinaSharer() : RVKSharer(profile(), std::make_shared<RVKSinaAuthorize>()) {
    defineAction("upload_image", &RVKSinaSharer::upload_image);
    defineAction("short_url", &RVKSinaSharer::short_url);
    defineAction("friends_list", &RVKSinaSharer::friends_list);
    defineAction("trends_list", &RVKSinaSharer::trends_list);
    defineAction("follow_us", &RVKSinaSharer::follow_us);
    defineAction("getEmotions", &RVKSinaSharer::getEmotions);
}

void RVKSinaSharer::upload_image(const QVariantMap& params) {
    post("statuses/upload.json", params, {.media = {{"pic"}}}, [this](const Reply& reply) {
        if (!reply.hasText("original_pic"))
            return dealWithErrorCode(reply.integer("error_code"));
        noteUpload();
        setImageURL(reply.string("original_pic"));
        finish();
    });
}

void RVKSinaSharer::short_url(const QVariantMap&) {
    get("short_url/shorten.json", {{"url_long", imageURL()}}, [this](const Reply& reply) {
        setShortImageURL(reply.string("urls.0.url_short"));
        finish();
    });
}

void RVKSinaSharer::friends_list(const QVariantMap& params) {
    requestFriends(merged(params, {{"uid", userID()}, {"count", "200"}}), {});
}

void RVKSinaSharer::requestFriends(const QVariantMap& params, const QVariantList& collected) {
    get("friendships/friends.json", params, [=, this](const Reply& page) {
        const bool good = page.hasCount("total_number");
        if (!good && collected.isEmpty())
            return dealWithErrorCode(page.integer("error_code"));
        const QVariantList friends = collected + page.at("users").toList();
        const qint64 cursor = page.integer("next_cursor");
        if (good && cursor > 0 && cursor != params["cursor"].toLongLong())
            requestFriends(merged(params, {{"cursor", cursor}}), friends);
        else
            finish({{"friendsList", friends}});
    });
}

void RVKSinaSharer::trends_list(const QVariantMap& params) {
    get("trends/weekly.json", params, [this](const Reply& reply) {
        const Record trends = reply.at("trends");
        finishIf(trends.isMap() || trends.isList(), reply.integer("error_code"));
    });
}

void RVKSinaSharer::follow_us(const QVariantMap&) {
    post("friendships/create.json", {{"uid", settings().text("follow")}}, {}, [this](const Reply&) { finish(); });
}

void RVKSinaSharer::getEmotions(const QVariantMap& range) {
    if (!emoticons_.getEmotions(range, [this] { finish(); }))
        fail(kNoError);
}
