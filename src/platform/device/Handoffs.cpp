#include "platform/device/Handoffs.h"

#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/device/MailMessage.h"
#include "platform/device/SettingsFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <limits>

namespace device {
namespace {

/// Empty when there is none.
QString outbox() {
    QString folder = deviceFile().filePath("handoffs", "outbox");
    if (folder.isEmpty() || (QDir().mkpath(folder) && QFileInfo(folder).isWritable()))
        return folder;
    deviceFile().reportBadValue("handoffs", "outbox", "a folder that can be written");
    return {};
}

/// The start of the paths of the outbox's next delivery, numbered after the last one. Empty when no number is left
/// after it, so that nothing is written over.
QString nextDelivery() {
    const QDir folder(outbox());
    qint64 last = 0;
    for (const QString& name : folder.entryList(QDir::Files))
        last = std::max(last, name.section('-', 0, 0).toLongLong());
    if (last == std::numeric_limits<qint64>::max())
        return {};
    return folder.filePath(QStringLiteral("%1-").arg(last + 1, 4, 10, QLatin1Char('0')));
}

bool deliver(const QString& name, const QByteArray& content) {
    if (outbox().isEmpty())
        return false;
    const QString stem = nextDelivery();
    return !stem.isEmpty() && base::writeFile(stem + name, content);
}

QString withoutFolders(const QString& fileName) {
    return QFileInfo(fileName).fileName();
}

void report(ComposeCompletion completion, ComposeResult result) {
    if (completion)
        base::post([completion = std::move(completion), result] { completion(result); });
}

QString mailProgram() {
    return QStandardPaths::findExecutable("xdg-email");
}

bool openComposer(const Mail& mail) {
    QStringList arguments{"--utf8", "--subject", mail.subject, "--body", plainBody(mail)};
    if (!mail.attachments.empty()) {
        // The composer reads the files whenever it likes, so they stay until the next mail is composed.
        QDir folder(base::libraryPath("Caches/Mail"));
        folder.removeRecursively();
        for (const Attachment& attachment : mail.attachments) {
            const QString path = folder.filePath(withoutFolders(attachment.fileName));
            if (!base::writeFile(path, attachment.data))
                return false;
            arguments << "--attach" << path;
        }
    }
    std::ranges::copy_if(mail.recipients, std::back_inserter(arguments),
                         [](const QString& address) { return !address.isEmpty() && !address.startsWith('-'); });
    return QProcess::startDetached(mailProgram(), arguments);
}

}  // namespace

bool canSendMail() {
    return !outbox().isEmpty() || !mailProgram().isEmpty();
}

void composeMail(const Mail& mail, ComposeCompletion completion) {
    ComposeResult result = ComposeResult::Failed;
    if (outbox().isEmpty() && openComposer(mail))
        result = ComposeResult::HandedOver;
    else if (deliver("mail.eml", mimeMessage(mail, base::currentDate())))
        result = ComposeResult::Sent;
    report(std::move(completion), result);
}

bool canSendText() {
    return !outbox().isEmpty();
}

void composeText(const QString& body, ComposeCompletion completion) {
    report(std::move(completion), deliver("sms.txt", body.toUtf8()) ? ComposeResult::Sent : ComposeResult::Failed);
}

bool hasOtherApps() {
    return !outbox().isEmpty();
}

bool sendToApp(const QString& app, const QVariantMap& details, const std::vector<Attachment>& files) {
    if (!hasOtherApps())
        return false;
    const QString delivery = nextDelivery();
    if (delivery.isEmpty())
        return false;
    const QString stem = delivery + app;
    const auto write = [&](const Attachment& file) {
        return base::writeFile(stem + '-' + withoutFolders(file.fileName), file.data);
    };
    return std::ranges::all_of(files, write) &&
           base::writeFile(stem + ".json", QJsonDocument::fromVariant(details).toJson());
}

bool showStoreProduct(const QString& identifier) {
    return deliver("store.txt", identifier.toUtf8());
}

bool canOpenUrl(const QUrl& url) {
    static const QStringList desktopSchemes{"http", "https", "mailto"};
    return url.isValid() && !url.isRelative() && (desktopSchemes.contains(url.scheme()) || hasOtherApps());
}

bool openUrl(const QUrl& url) {
    if (!canOpenUrl(url))
        return false;
    return outbox().isEmpty() ? QDesktopServices::openUrl(url) : deliver("link.txt", url.toEncoded());
}

}  // namespace device
