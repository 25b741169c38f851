#include "sharekit/networks/RVKFlickrSharer.h"

using namespace sharekit;

RVKFlickrAuthorize::RVKFlickrAuthorize()
    : RVKOAuthV1({
          .snsName = "Flickr",
          .section = "flickr",
          .oauthFolder = {"login", "/services/oauth/"},
          .loginExtras = {{"perms", "write"}},
          .userIDKey = "user_nsid",
          .nameKey = "username",
          .cookieHosts = {"login", "mobile_login"},
      }) {}

const NetworkProfile& RVKFlickrSharer::profile() {
    static const NetworkProfile profile{
        .type = SharerType::Flickr,
        .className = "RVKFlickrSharer",
        .name = "Flickr",
        .apiPath = "/services/rest/",
        .features = kPhotosAndVideos,
        .canDownloadPhotos = true,
        .imageBytes = 15 << 20,
        .videoBytes = 150 << 20,
        .videoSeconds = 90,
        .steps = {{Method::UploadPhoto, {"upload_image", "get_photo_info"}},
                  {Method::UploadVideo, {"upload_image", "get_photo_info"}},
                  {Method::Photos, {"get_photos"}}},
        .errorCodes = {{98, kLoginExpired},
                       {99, kLoginExpired},
                       {100, kLoginExpired},
                       {105, kNetworkRefusedB},
                       {116, kNetworkRefusedB},
                       {5, kNetworkRefusedC}},
    };
    return profile;
}

RVKFlickrSharer::RVKFlickrSharer() : RVKSharer(profile(), std::make_shared<RVKFlickrAuthorize>()) {
    defineAction("upload_image", &RVKFlickrSharer::upload_image);
    defineAction("get_photo_info", &RVKFlickrSharer::get_photo_info);
    defineAction("get_photos", &RVKFlickrSharer::get_photos);
}

void RVKFlickrSharer::upload_image(const QVariantMap& params) {
    // The network titles an untitled photo with its file name, so that is a blank.
    const QString title = params["title"].toString();
    const RequestOptions options{
        .media = {{"imageFile", MediaField::Kind::Photo, "photo", title.isEmpty() ? " " : title, "image/jpg"},
                  {"videoFile", MediaField::Kind::VideoWithinLimits, "photo", title}}};
    createRequestWithHttpMethod(net::HttpMethod::Post, settings().address({"api", "/services/upload/"}), params,
                                options, [this](const Reply& reply) { didUpload(reply.xml()); });
}

void RVKFlickrSharer::didUpload(const Record& document) {
    if (!document.isMap())
        return fail(kNetworkError);
    noteUpload();
    if (document.string("rsp.stat") != "ok") {
        setResponseData(document.at("rsp.err").toMap());
        return dealWithErrorCode(document.integer("rsp.err.code"));
    }
    photoID_ = document.string("rsp.photoid.text").trimmed();
    finish(document.toMap());
}

void RVKFlickrSharer::get_photo_info(const QVariantMap&) {
    get({}, {{"method", "flickr.photos.getInfo"}, {"photo_id", photoID_}}, [this](const Reply& reply) {
        if (reply.string("stat") == "ok")
            setImageURL(reply.string("photo.urls.url.0._content"));
        finish();
    });
}

void RVKFlickrSharer::get_photos(const QVariantMap& params) {
    const QVariantMap query{
        {"method", "flickr.people.getPhotos"},
        {"user_id", "me"},
        {"per_page", "10"},
        {"extras", "license, owner_name, icon_server, tags, machine_tags, path_alias, url_sq,url_o"}};
    get({}, merged(params, query), [this](const Reply& reply) { finishIf(reply.string("stat") == "ok", kNoError); });
}
