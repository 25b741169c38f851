#include "screens/share/handoffs/OtherApps.h"

#include "platform/base/Log.h"
#include "platform/device/Handoffs.h"
#include "platform/device/SettingsFile.h"
#include "screens/share/Notices.h"

namespace share {
namespace {

constexpr QSizeF kSmallestForInstagram{612, 612};
constexpr QSizeF kLargestForWeChat{1024, 1025};
constexpr double kTallestWeChatThumbnail = 750;

void showInStore(const OtherApp& app) {
    const QString id = device::services().text(app.section, "store_id");
    if (!device::showStoreProduct(id.isEmpty() ? app.storeID : id) &&
        !device::openUrl(QUrl(device::services().text(app.section, "store_link"))))
        base::logWarning("There is no store, and services.ini has no store_link under [%@]", app.section);
}

}  // namespace

bool requireApp(const OtherApp& app) {
    if (device::hasOtherApps())
        return true;
    askToProceed(localizedWith("%s has not been installed yet, install now?", localized(app.name)), "Download", {},
                 [app] { showInStore(app); });
    return false;
}

QSizeF sizeForInstagram(QSizeF picture) {
    const bool suits = picture.expandedTo(kSmallestForInstagram) == picture;
    return suits ? picture : picture.scaled(kSmallestForInstagram, Qt::KeepAspectRatioByExpanding);
}

QSizeF sizeForWeChat(QSizeF picture) {
    return picture.scaled(picture.boundedTo(kLargestForWeChat), Qt::KeepAspectRatio);
}

QSizeF sizeForWeChatThumbnail(QSizeF thumbnail) {
    if (thumbnail.height() <= kTallestWeChatThumbnail)
        return thumbnail;
    return {thumbnail.width() * kTallestWeChatThumbnail / thumbnail.height(), kTallestWeChatThumbnail};
}

image::Image redrawn(const image::Image& picture, QSizeF (*sizeFor)(QSizeF)) {
    const QSizeF size = sizeFor(picture.size());
    if (!picture || size == picture.size())
        return picture;
    return picture.resized((size * picture.scale()).toSize().expandedTo({1, 1}));
}

}  // namespace share
