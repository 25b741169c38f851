#include "sharekit/networks/RVKTXSharer.h"

using namespace sharekit;

RVKTXAuthorize::RVKTXAuthorize()
    : RVKOAuthV2({
          .snsName = "TX",
          .section = "tencent",
          .flow = OAuth2Profile::Flow::Implicit,
          .loginPage = {"api", "/cgi-bin/oauth2/authorize"},
          .token = {"api", "/cgi-bin/oauth2/access_token"},
          .refresh = OAuth2Profile::Refresh::WithoutSecret,
          .refreshTokenExpiresTime = 7766000,
      }) {}

void RVKTXAuthorize::getUserInfo(const Record& grant) {
    openKey_ = grant.string("openkey");
    finishLogin({grant.string("openid"), grant.string("name"), grant.string("nick")});
}

Record RVKTXAuthorize::readGrant(const Reply& reply) const {
    return reply.query({"access_token", "expires_in", "refresh_token"});
}

void RVKTXAuthorize::encodeTokens(base::Archive& archive) const {
    RVKOAuthV2::encodeTokens(archive);
    archive.set("openKey", openKey_);
}

void RVKTXAuthorize::decodeTokens(const base::Archive& archive) {
    RVKOAuthV2::decodeTokens(archive);
    openKey_ = archive.string("openKey");
}

const NetworkProfile& RVKTXSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Tencent,
        .className = "RVKTXSharer",
        .name = "腾讯微博",
        .apiPath = "/api/",
        .textLength = {1, 280},
        .imageBytes = 4 << 20,
        .steps = {{Method::UploadPhoto, {"upload_image"}},
                  {Method::Friends, {"friends_list"}},
                  {Method::Trends, {"trends_list"}}},
        .errorCodes = {{80039, kNoData}},
        .logoutRemovesAccount = true,
    };
    return profile;
}

RVKTXSharer::RVKTXSharer() : RVKSharer(profile(), std::make_shared<RVKTXAuthorize>()) {
    defineAction("upload_image", &RVKTXSharer::upload_image);
    defineAction("friends_list", &RVKTXSharer::friends_list);
    defineAction("trends_list", &RVKTXSharer::trends_list);
}

QVariantMap RVKTXSharer::requestParams() const {
    return {{"oauth_consumer_key", oauth().oauth_consumer_key()},
            {"access_token", oauth().accessToken()},
            {"openid", oauth().userID()},
            {"clientip", "127.0.0.1"},
            {"oauth_version", "2.a"},
            {"scope", "all"},
            {"format", "json"}};
}

bool RVKTXSharer::accepts(const Reply& reply) {
    const qint64 code = reply.hasInteger("errcode") ? reply.integer("errcode") : qint64(kFailure);
    if (code != 0)
        dealWithErrorCode(code);
    return code == 0;
}

void RVKTXSharer::upload_image(const QVariantMap& params) {
    post("t/add_pic", params, {.media = {{"pic"}}}, [this](const Reply& reply) {
        if (!accepts(reply))
            return;
        noteUpload();
        if (reply.hasText("imgurl"))
            setImageURL(reply.string("imgurl") + "/2000");  // the largest size
        finish();
    });
}

void RVKTXSharer::friends_list(const QVariantMap& params) {
    requestFriends(merged(params, {{"reqnum", "200"}, {"mode", "1"}, {"startindex", "0"}}), {});
}

void RVKTXSharer::requestFriends(const QVariantMap& params, const QVariantList& collected) {
    get("friends/idollist_s", params, [=, this](const Reply& page) {
        if (page.integer("errcode") != 0 && !collected.isEmpty())
            return finish({{"friendsList", collected}});
        if (!accepts(page))
            return;
        const QVariantList friends = collected + page.at("data.info").toList();
        const qint64 next = page.integer("data.nextstartpos");
        // Despite its name, "hasnext" is 0 while there is more.
        if (page.integer("data.hasnext") <= 0 && next > params["startindex"].toLongLong())
            requestFriends(merged(params, {{"startindex", next}}), friends);
        else
            finish({{"friendsList", friends}});
    });
}

void RVKTXSharer::trends_list(const QVariantMap& params) {
    get("trends/ht", merged(params, {{"reqnum", "20"}, {"pos", "0"}}), [this](const Reply& reply) {
        if (accepts(reply))
            finish();
    });
}
