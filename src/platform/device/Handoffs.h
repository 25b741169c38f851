#pragma once

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <vector>

/// What leaves the application for another one. With an outbox in the device file every receiver counts as present,
/// and what it would get is written there as "NNNN-KIND.SUFFIX". Without one, mail and links go to the desktop and the
/// rest is absent. Main thread only.
namespace device {

struct Attachment {
    QString fileName;
    QString mimeType;
    QByteArray data;
};

struct Mail {
    QStringList recipients;
    QString subject;
    QString body;
    bool isHtml = false;
    std::vector<Attachment> attachments;
};

enum class ComposeResult {
    Sent,        ///< It lies in the outbox.
    HandedOver,  ///< The user's own composer has it, and does not tell what becomes of it.
    Failed,
};
/// Called on a later turn of the loop. May be empty.
using ComposeCompletion = std::function<void(ComposeResult)>;

bool canSendMail();
/// In the outbox: "NNNN-mail.eml".
void composeMail(const Mail& mail, ComposeCompletion completion = {});

bool canSendText();
/// In the outbox: "NNNN-sms.txt".
void composeText(const QString& body, ComposeCompletion completion = {});

/// Whether applications that take documents and messages, such as Instagram and WeChat, are installed.
bool hasOtherApps();
/// Hands files to the application. In the outbox: "NNNN-APP.json" with the details, and "NNNN-APP-FILENAME" each.
bool sendToApp(const QString& app, const QVariantMap& details, const std::vector<Attachment>& files);

/// Shows a product's page in the store; false where there is no store. In the outbox: "NNNN-store.txt".
bool showStoreProduct(const QString& identifier);

/// Web and mail addresses can always be opened; the schemes of other applications only with an outbox.
bool canOpenUrl(const QUrl& url);
/// In the outbox: "NNNN-link.txt".
bool openUrl(const QUrl& url);

}  // namespace device
