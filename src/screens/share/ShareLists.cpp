#include "screens/share/ShareLists.h"

#include "common/DeviceInfo.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "screens/share/Notices.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"

namespace share {
namespace {

const QString kPhotoList = QStringLiteral("RVShareKitPhotoSupport");
const QString kVideoList = QStringLiteral("RVShareKitVideoSupport");

QVariant readList(const QString& name) {
    return base::readPlist(base::bundlePath(name + ".plist"));
}

std::vector<QVariantMap> offeredEntries(const QVariant& list) {
    std::vector<QVariantMap> entries;
    for (const QVariant& entry : list.toList()) {
        if (entry.toMap().value("isSharer").toBool())
            entries.push_back(entry.toMap());
    }
    return entries;
}

Networks networksOf(const QVariant& list) {
    Networks networks;
    for (const QVariantMap& entry : offeredEntries(list)) {
        if (auto network = sharekit::makeSharer(entry["SharerClassName"].toString())) {
            network->setIconName(entry["SharerIconName"].toString());
            networks.push_back(std::move(network));
        }
    }
    return networks;
}

bool isListed(const QString& list, const RVKSharer& account) {
    return std::ranges::any_of(offeredEntries(readList(list)), [&](const QVariantMap& entry) {
        return entry["SharerClassName"].toString() == account.className();
    });
}

QString listLanguage() {
    return common::isCurrentLanguageChinese() ? "CN" : "EN";
}

}  // namespace

Networks addableNetworks() {
    return networksOf(readList("RVShareKitAllSuppoted").toMap().value(listLanguage()));
}

Networks defaultNetworks(bool forVideo) {
    return networksOf(readList("RVShareKitDefault" + listLanguage()).toMap().value(forVideo ? "Video" : "Photo"));
}

Networks photoSupportedArray() {
    return networksOf(readList(kPhotoList));
}

Networks videoSupportedArray() {
    return networksOf(readList(kVideoList));
}

bool isPhotoSupported(const RVKSharer& account) {
    return isListed(kPhotoList, account);
}

bool isVideoSupported(const RVKSharer& account) {
    return isListed(kVideoList, account);
}

int mediaTpyeSuppoted(const UploadItems& items) {
    int kinds = 0;
    for (const auto& item : items)
        kinds |= item->shareType == RVKUploadItem::ShareType::Photo ? kHasPhotos : kHasVideos;
    return kinds;
}

QString refusalOf(const RVKSharer& account, const UploadItems& items) {
    const int kinds = mediaTpyeSuppoted(items);
    if ((kinds & kHasPhotos) && !isPhotoSupported(account))
        return localizedWith("Can't upload photos to %s.", account.sharerName());
    if ((kinds & kHasVideos) && !isVideoSupported(account))
        return localizedWith("Can't upload videos to %s.", account.sharerName());
    return {};
}

std::vector<TargetEntry> chooserTargets() {
    std::vector<TargetEntry> targets;
    for (const QVariant& value : readList("RVShareKitPhotoSupport2").toList()) {
        const QVariantMap entry = value.toMap();
        targets.push_back(
            {Target(entry["tag"].toInt()), entry["SharerName"].toString(), entry["SharerIconName"].toString()});
    }
    return targets;
}

}  // namespace share
