#include "sharekit/networks/RVKTwitterSharer.h"

using namespace sharekit;

namespace {

constexpr int kIDsInLookup = 100;

}  // namespace

RVKTwitterAuthorize::RVKTwitterAuthorize()
    : RVKOAuthV1({
          .snsName = "Twitter",
          .section = "twitter",
          .oauthFolder = {"api", "/oauth/"},
          .sendsCallback = false,
          .userIDKey = "user_id",
          .nameKey = "screen_name",
      }) {}

const NetworkProfile& RVKTwitterSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Twitter,
        .className = "RVKTwitterSharer",
        .name = "Twitter",
        .apiPath = "/1.1/",
        .textLength = {.longest = 119},
        .imageBytes = 3 << 20,
        .steps = {{Method::UploadPhoto, {"upload_image"}},
                  {Method::Friends, {"friends_list"}},
                  {Method::Trends, {"trends_list"}}},
        .errorCodes = {{187, kDuplicateContent}},
    };
    return profile;
}

RVKTwitterSharer::RVKTwitterSharer() : RVKSharer(profile(), std::make_shared<RVKTwitterAuthorize>()) {
    defineAction("upload_image", &RVKTwitterSharer::upload_image);
    defineAction("friends_list", &RVKTwitterSharer::friends_list);
    defineAction("trends_list", &RVKTwitterSharer::trends_list);
}

void RVKTwitterSharer::upload_image(const QVariantMap& params) {
    const RequestOptions options{.media = {{"media[]"}}, .signsFields = false};
    post("statuses/update_with_media.json", params, options, [this](const Reply& reply) {
        const QString link = reply.string("entities.media.0.url");
        if (link.isEmpty())
            return failWith(reply);
        noteUpload();
        setImageURL(link);
        finish();
    });
}

void RVKTwitterSharer::friends_list(const QVariantMap&) {
    get("friends/ids.json", {{"user_id", oauth().userID()}, {"count", "5000"}}, [this](const Reply& reply) {
        if (!reply.isMap())
            return fail(kFailure);
        const QStringList ids = QVariant(reply.at("ids").toList()).toStringList();
        if (ids.isEmpty())
            failWith(reply);
        else
            user_info(ids, {});
    });
}

void RVKTwitterSharer::user_info(const QStringList& ids, const QVariantList& collected) {
    get("users/lookup.json", {{"user_id", ids.mid(0, kIDsInLookup).join(',')}}, [=, this](const Reply& reply) {
        const QVariantList friends = collected + reply.toList();
        if (reply.isList() && ids.size() > kIDsInLookup)
            user_info(ids.mid(kIDsInLookup), friends);
        else
            finish({{"friendsList", friends}});
    });
}

void RVKTwitterSharer::trends_list(const QVariantMap&) {
    get("trends/place.json", {{"id", "1"}}, [this](const Reply& reply) {
        if (reply.isList() && reply.at("0.trends").isList())
            finish(reply.at("0").toMap());
        else
            failWith(reply);
    });
}
