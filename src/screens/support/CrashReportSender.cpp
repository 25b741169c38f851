#include "screens/support/CrashReportSender.h"

#include "frame/RVVersionNew.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"
#include "platform/device/Handoffs.h"
#include "platform/ui/Alert.h"
#include "screens/support/CrashLog.h"

#include <QDir>

namespace {

const QString kActivatedKey = QStringLiteral("CrashReportActivated");
constexpr int kSendButton = 1;

QString crashFolder() {
    return base::libraryPath("Caches/crashes/");
}

bool readActivated() {
    auto& defaults = base::UserDefaults::standard();
    if (!defaults.contains(kActivatedKey))
        defaults.setValue(kActivatedKey, true);
    return defaults.value(kActivatedKey).toBool();
}

void collectPendingReport() {
    const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    if (const auto data = device::crashReporter::loadPendingReport())
        base::writeFile(crashFolder() + QString::number(epoch.secsTo(base::currentDate())), *data);
    else
        base::logWarning("Could not load crash report: %@", "the file cannot be read");
    device::crashReporter::purgePendingReport();
}

}  // namespace

CrashReportSender& CrashReportSender::sharedCrashReportSender() {
    static CrashReportSender& sender = *new CrashReportSender;
    return sender;
}

CrashReportSender::CrashReportSender() : activated_(readActivated()) {
    if (!activated_)
        return;
    base::makeFolder(crashFolder());
    if (device::crashReporter::hasPendingReport())
        collectPendingReport();
    if (!device::crashReporter::enable(RVVersionNew::installedVersion()))
        base::logWarning("Warning: Could not enable crash reporter: %@", "its folder cannot be made");
}

QStringList CrashReportSender::crashFiles() const {
    QStringList files;
    for (const QFileInfo& file : QDir(crashFolder()).entryInfoList(QDir::Files, QDir::Name)) {
        if (activated_ && file.size() > 0)
            files << file.filePath();
    }
    return files;
}

std::optional<QString> CrashReportSender::getLastCrashReport() {
    const QStringList files = crashFiles();
    const auto data = files.isEmpty() ? std::nullopt : base::readFile(files.last());
    cleanCrashReports();
    const auto report = data ? device::CrashReport::parse(*data) : std::nullopt;
    if (!report)
        return std::nullopt;
    return crashReport_ = support::crashLogText(*report);
}

void CrashReportSender::cleanCrashReports() {
    for (const QString& file : crashFiles())
        base::removePath(file);
}

void CrashReportSender::showCrashAlert() {
    if (!crashReport_ && !getLastCrashReport()) {
        base::logWarning("ERROR: crash report file not found");
        return;
    }
    ui::showAlert(
        base::format(localized("%s Unexpectedly Quit"), localized("Glimmora")),
        localized("Glimmora quit abnormally last time, would you like to send us the log file to help improve "
                  "the App? Thank you in advance"),
        localized("Don't Send"), {localized("Send Report")}, this, [this](int button) {
            if (button == kSendButton)
                mailReport();
        });
}

void CrashReportSender::mailReport() {
    if (!device::canSendMail()) {
        if (!recipients_.isEmpty())
            device::openUrl(QUrl("mailto:" + recipients_.first()));
        return;
    }
    device::composeMail({
        .recipients = recipients_,
        .subject = "Crash Report",
        .body = localized("Glimmora quit abnormally last time, would you like to send us the log file to help improve "
                          "the App? Thank you in advance!"),
        .isHtml = true,
        .attachments = {{"CrashReport.crash", "text/xml", std::exchange(crashReport_, {}).value_or("").toUtf8()}},
    });
}
