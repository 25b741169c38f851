#include "screens/share/handoffs/RVInstagramSharer.h"

#include "common/DeviceInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/device/Handoffs.h"
#include "platform/image/Codec.h"
#include "platform/image/Palette.h"
#include "platform/ui/Button.h"
#include "screens/share/Notices.h"
#include "screens/share/handoffs/OtherApps.h"

namespace {

const share::OtherApp kInstagram{"Instagram", "instagram", "389801252"};
const QString kFileName = QStringLiteral("Instagram-Temp-Image.ig");
constexpr QSizeF kMenuSize{240, 56};

QString caption() {
    return common::isCurrentLanguageChinese() ? "//来自 #晶映相机# @Glimmora" : "// Created with @Glimmora #glimmora";
}

}  // namespace

RVInstagramSharer::RVInstagramSharer(std::shared_ptr<RVKUploadItem> item, std::shared_ptr<ui::View> bgView)
    : item_(std::move(item)), bgView_(std::move(bgView)) {
    cleanupFiles();
}

void RVInstagramSharer::cleanupFiles() {
    base::removePath(base::documentsPath(kFileName));
}

bool RVInstagramSharer::send() {
    if (!share::requireApp(kInstagram))
        return false;
    item_->setImage(share::redrawn(item_->image(), share::sizeForInstagram));
    const QByteArray jpeg = image::encodeJpeg(item_->image(), 1.0);
    if (jpeg.isEmpty() || !base::writeFile(base::documentsPath(kFileName), jpeg))
        return false;
    presentMenu();
    return true;
}

void RVInstagramSharer::presentMenu() {
    auto content = std::make_shared<ui::ViewController>();
    content->view()->setFrame({{}, kMenuSize});
    content->view()->setBackgroundColor(palette::kRaised);
    const auto open = content->view()->add<ui::Button>(content->view()->bounds());
    open->setTitle(localized("Open in Instagram"));
    open->onTap(this, [this] { openInInstagram(); });

    menu_ = std::make_shared<ui::Popover>(std::move(content));
    menu_->setContentSize(kMenuSize);
    menu_->present(showFromFrame_, *bgView_);
}

void RVInstagramSharer::openInInstagram() {
    menu_->dismiss();
    const std::optional<QByteArray> jpeg = base::readFile(base::documentsPath(kFileName));
    const QVariantMap details{{"UTI", "com.instagram.exclusivegram"}, {"InstagramCaption", caption()}};
    if (!jpeg || !device::sendToApp(kInstagram.section, details, {{kFileName, "image/jpeg", *jpeg}}))
        share::showNotice("Attention", localized("Please update Instagram to the latest version to share files"));
}
