#include "screens/share/upload/UploadParams.h"

#include "platform/base/Localization.h"
#include "screens/share/accounts/AccountSettings.h"
#include "sharekit/networks/RVKKaiXinSharer.h"

namespace share {
namespace {

using sharekit::SharerType;

const QString kSharePicture = QStringLiteral("分享图片");
const QString kSharePhoto = QStringLiteral("分享照片");

/// The parameters that carry a file's path; empty where the network takes no such file.
struct MediaFields {
    QString photo;
    QString video;
    bool namesFile = false;
};

const std::map<SharerType, MediaFields> kMediaFields{
    {SharerType::Flickr, {"imageFile", "videoFile"}},
    {SharerType::Tumblr, {"data", ""}},
    {SharerType::Twitter, {"media[]", ""}},
    {SharerType::Facebook, {"source", "source"}},
    {SharerType::Kaixin, {"pic", ""}},
    {SharerType::Kanbox, {"imageFile", "videoFile", true}},
    {SharerType::QQZone, {"picture", ""}},
    {SharerType::RenRen, {"upload", ""}},
    {SharerType::Sina, {"pic", ""}},
    {SharerType::Tencent, {"pic", ""}},
    {SharerType::Youku, {"", "file", true}},
    {SharerType::YouTube, {"", "file", true}},
};

/// What each privacy level adds.
const std::map<std::pair<SharerType, QString>, QVariantMap> kPrivacyParams{
    {{SharerType::Flickr, "Public"}, {{"is_public", "1"}}},
    {{SharerType::Flickr, "My friends"}, {{"is_friend", "1"}}},
    {{SharerType::Flickr, "My family"}, {{"is_family", "1"}}},
    {{SharerType::Flickr, "My friends and family"}, {{"is_friend", "1"}, {"is_family", "1"}}},
    {{SharerType::Sina, "Public"}, {{"visible", "0"}}},
    {{SharerType::Sina, "Close Friends"}, {{"visible", "2"}}},
    {{SharerType::Youku, "Public"}, {{"public_type", "all"}}},
    {{SharerType::Youku, "Publish to the Ones that I Followed Only"}, {{"public_type", "friend"}}},
};

bool isPhoto(const RVKUploadItem& item) {
    return item.shareType == RVKUploadItem::ShareType::Photo;
}

void forgetKaixinAlbum(RVKSharer& account) {
    if (auto* kaixin = dynamic_cast<RVKKaiXinSharer*>(&account))
        kaixin->setAlbumID({});
}

/// A setting that is missing gives an invalid value.
QVariantMap networkParams(SharerType network, const QVariantMap& settings) {
    const auto unlessEmpty = [&](const QString& key, const QString& suffix = {}) {
        const QString text = settings[key].toString();
        return text.isEmpty() ? QVariant() : QVariant(text + suffix);
    };
    const QVariant title = unlessEmpty("Title");
    const QVariant tags = settings["Tags"];

    switch (network) {
    case SharerType::Flickr:
        return {{"description", ""},
                {"title", title},
                {"tags", tags},
                {"is_public", "0"},
                {"hidden", settings["HiddenInSearch"]}};
    case SharerType::Tumblr: return {{"caption", ""}, {"tags", tags}};
    case SharerType::Twitter: return {{"status", ""}};
    case SharerType::Facebook: return {{"message", ""}};
    case SharerType::Kaixin: return {{"title", kSharePicture}, {"send_news", settings["SendFeed"]}};
    case SharerType::Kanbox: return {{"folder", settings[kFolder]}};
    case SharerType::QQZone:
        return {
            {"needfeed", settings["SendFeed"]}, {"photodesc", kSharePhoto}, {"title", unlessEmpty("Title", ".jpg")}};
    case SharerType::RenRen: return {{"caption", kSharePicture}};
    case SharerType::Sina: return {{"status", kSharePicture}};
    case SharerType::Tencent: return {{"content", kSharePhoto}};
    case SharerType::Youku:
        return {{"title", title}, {"tags", tags.toString().isEmpty() ? localized("Glimmora") : tags}};
    case SharerType::YouTube: return {{"title", title}, {"tags", tags}};
    }
    return {};
}

void addAlbum(QVariantMap& params, RVKSharer& account, const AlbumForm& form) {
    const QString id = chosenAlbumID(account);
    if (!id.isEmpty()) {
        params[account.sharerType() == SharerType::Facebook ? "albumID" : form.idKey] = id;
        return;
    }
    account.setNeedRefreshAblum(true);
    forgetKaixinAlbum(account);
    if (account.sharerType() == SharerType::QQZone)
        params["mobile"] = "1";
}

}  // namespace

QVariantMap paramsForShare(RVKSharer& account) {
    const QVariantMap& settings = account.featureSettingsDict();
    QVariantMap params = networkParams(account.sharerType(), settings);
    params.removeIf([](QVariantMap::iterator param) { return !param->isValid(); });

    const auto privacy = kPrivacyParams.find({account.sharerType(), settings[kPrivacy].toString()});
    if (privacy != kPrivacyParams.end())
        params.insert(privacy->second);
    if (const AlbumForm* form = albumFormOf(account))
        addAlbum(params, account, *form);
    return params;
}

void endUploads(RVKSharer& account) {
    account.setNeedRefreshAblum(false);
    forgetKaixinAlbum(account);
}

QVariantMap withMediaFields(QVariantMap params, SharerType network, const RVKUploadItem& item) {
    const MediaFields& fields = kMediaFields.at(network);
    const QString& field = isPhoto(item) ? fields.photo : fields.video;
    if (field.isEmpty())
        return params;
    params[field] = item.filePath;
    if (fields.namesFile)
        params["fileName"] = item.filename;
    if (network == SharerType::Tumblr)
        params["type"] = "photo";
    if (network == SharerType::Youku && params.value("title").toString().isEmpty())
        params["title"] = item.filename;
    return params;
}

std::shared_ptr<RVKShareTask> makeUploadTask(const std::shared_ptr<RVKSharer>& account, const QVariantMap& params,
                                             const RVKUploadItem& item) {
    const auto method = isPhoto(item) ? sharekit::Method::UploadPhoto : sharekit::Method::UploadVideo;
    return std::make_shared<RVKShareTask>(account, method, withMediaFields(params, account->sharerType(), item));
}

}  // namespace share
