#include "frame/Store.h"

#include "common/StringTools.h"
#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "platform/device/Handoffs.h"
#include "platform/device/SettingsFile.h"
#include "platform/net/Readers.h"

namespace frame {
namespace {

QString setting(const QString& key) {
    return device::services().text("store", key);
}

bool openPage(const QString& key) {
    return device::openUrl(QUrl(setting(key).replace("%@", setting("id"))));
}

}  // namespace

bool hasStorePage() {
    return !setting("page").isEmpty();
}

void openStorePage() {
    openPage("page");
}

void openStoreReviewPage() {
    if (!openPage("review"))
        openStorePage();
}

QString storeLookupAddress() {
    if (!hasStorePage() || setting("lookup").isEmpty() || setting("id").isEmpty())
        return {};
    return setting("lookup") +
           base::format("/%@/lookup?id=%@", base::countryCode(), common::URLEncodedString(setting("id")));
}

std::optional<StoreRelease> parseStoreLookup(const QByteArray& reply) {
    const QVariantMap result = net::valueAt(net::readJson(QString::fromUtf8(reply)), "results.0").toMap();
    const QString version = result.value("version").toString();
    if (version.isEmpty())
        return std::nullopt;
    return StoreRelease{version, result.value("releaseNotes").toString()};
}

}  // namespace frame
