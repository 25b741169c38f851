#include "sharekit/networks/RVKKanboxSharer.h"

#include "common/StringTools.h"

using namespace sharekit;

RVKKanboxAuthorize::RVKKanboxAuthorize()
    : RVKOAuthV2({
          .snsName = "Kanbox",
          .section = "kanbox",
          .loginPage = {"login", "/0/auth"},
          .loginExtras = {{"user_language", "ZH"}, {"user_platform", "iphone"}},
          .token = {"login", "/0/token"},
          .refresh = OAuth2Profile::Refresh::WithSecret,
          .refreshTokenExpiresTime = 1410055407,
          .headerScheme = "Bearer",
      }) {}

void RVKKanboxAuthorize::getUserInfo(const Record&) {
    send(net::HttpMethod::Get, settings().address({"api", "/0/info"}), {}, "Bearer " + accessToken(),
         [this](const Reply& user) { finishLoginAs(user.string("email"), user.string("email")); });
}

const NetworkProfile& RVKKanboxSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Kanbox,
        .className = "RVKKanboxSharer",
        .name = "酷盘",
        .apiPath = "/0/",
        .features = kPhotosAndVideos,
        .steps = {{Method::UploadPhoto, {"upload_image"}},
                  {Method::UploadVideo, {"upload_image"}},
                  {Method::CreateFolder, {"create_folder"}},
                  {Method::Folders, {"folders_list"}}},
    };
    return profile;
}

RVKKanboxSharer::RVKKanboxSharer() : RVKSharer(profile(), std::make_shared<RVKKanboxAuthorize>()) {
    defineAction("upload_image", &RVKKanboxSharer::upload_image);
    defineAction("create_folder", &RVKKanboxSharer::create_folder);
    defineAction("folders_list", &RVKKanboxSharer::folders_list);
}

void RVKKanboxSharer::upload_image(const QVariantMap& params) {
    QString path = "/0/upload/";
    if (const QString folder = params["folder"].toString(); !folder.isEmpty())
        path += common::URLEncodedString(folder) + '/';
    path += common::URLEncodedString(params["fileName"].toString());

    const RequestOptions options{
        .media = {{"imageFile", MediaField::Kind::Photo, "file"}, {"videoFile", MediaField::Kind::Video, "file"}}};
    createRequestWithHttpMethod(net::HttpMethod::Post, settings().address({"upload", path}), params, options,
                                [this](const Reply& reply) {
                                    if (reply.text() != "1")
                                        return fail(kNetworkRefusedB);
                                    noteUpload();
                                    finish();
                                });
}

void RVKKanboxSharer::create_folder(const QVariantMap& params) {
    get("create_folder", params, [this](const Reply& reply) {
        setResponseData(std::nullopt);
        finishIf(reply.string("status") == "ok", kNetworkRefusedB);
    });
}

void RVKKanboxSharer::folders_list(const QVariantMap& params) {
    get("list", params, [this](const Reply& reply) { finishIf(reply.string("status") == "ok", kNetworkRefusedB); });
}
