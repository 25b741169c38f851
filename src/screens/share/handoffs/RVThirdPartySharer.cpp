#include "screens/share/handoffs/RVThirdPartySharer.h"

#include "common/DeviceInfo.h"
#include "controls/RVActivityIndicator.h"
#include "frame/RVConfiguration.h"
#include "library/RVKUploadItem.h"
#include "platform/device/Handoffs.h"
#include "platform/device/SettingsFile.h"
#include "screens/share/Notices.h"

#include <QMimeDatabase>

namespace {

/// In the bodies "%1" stands for the product's link, and "%2" for the upload's.
struct Wording {
    QString productName;
    QString pageKey;
    QString subject;
    QString linkBody;
    QString filesBody;
    QString sms;
};

const Wording& wording() {
    static const Wording english{
        .productName = "Glimmora",
        .pageKey = "product_page",
        .subject = "Photos/Videos created with Glimmora",
        .linkBody = "Photos/Videos %2. Check out %1 for iPhone, iPod Touch, iPad and Android.",
        .filesBody = "Check out %1 for iPhone, iPod Touch, iPad and Android.",
        .sms = "Photos/Videos created with Glimmora: ",
    };
    static const Wording chinese{
        .productName = "晶映相机",
        .pageKey = "product_page_zh",
        .subject = "图片/视频分享",
        .linkBody = "分享我的图片/视频(来自%1) %2",
        .filesBody = "分享我的图片/视频(来自%1)",
        .sms = "分享我的图片/视频(来自晶映相机): ",
    };
    return common::isCurrentLanguageChinese() ? chinese : english;
}

QString productLink() {
    const QString page = device::services().text("site", wording().pageKey);
    return page.isEmpty() ? wording().productName : "<a href = " + page + '>' + wording().productName + "</a>";
}

const RVShareConfiguration& record() {
    return RVConfiguration::instance().shareConfiguration;
}

/// By content, since a file's name may belie it.
device::Attachment attachmentOf(const RVKUploadItem& item) {
    const QByteArray data = item.data();
    if (item.shareType != RVKUploadItem::ShareType::Photo)
        return {item.filename, "video/quicktime", data};
    return {item.filename, QMimeDatabase().mimeTypeForData(data).name(), data};
}

void reportResult(device::ComposeResult result) {
    if (result == device::ComposeResult::Sent)
        RVActivityIndicator::currentIndicator().displayCompleted(localized("Succeeded"));
}

bool requireMail() {
    if (!device::canSendMail())
        share::showNotice("Attention", localized("Can not find any Email client, fail to launch Email."));
    return device::canSendMail();
}

void composeMail(const QString& body, std::vector<device::Attachment> attachments = {}) {
    device::composeMail({.recipients = {},
                         .subject = wording().subject,
                         .body = body,
                         .isHtml = true,
                         .attachments = std::move(attachments)},
                        reportResult);
}

}  // namespace

void RVThirdPartySharer::showLink() const {
    if (type_ == Type::Mail) {
        if (requireMail())
            composeMail(wording().linkBody.arg(productLink(), record().shareURL.toHtmlEscaped()));
    } else if (device::canSendText()) {
        device::composeText(wording().sms + record().shareURL, reportResult);
    } else {
        share::showNotice("Attention", localized("Please check to make sure your device supports SMS."));
    }
}

void RVThirdPartySharer::showFiles() const {
    if (type_ != Type::Mail || !requireMail())
        return;
    std::vector<device::Attachment> attachments;
    for (const auto& item : record().shareKitItemArray)
        attachments.push_back(attachmentOf(*item));
    composeMail(wording().filesBody.arg(productLink()), std::move(attachments));
}
