#pragma once

#include "platform/base/Object.h"

#include <QStringList>

#include <optional>

/// Collects the report of the last run's crash, and offers to mail it. Main thread.
class CrashReportSender : public base::Object {
public:
    static CrashReportSender& sharedCrashReportSender();

    /// Collects a pending report and enables the crash reporter, unless "CrashReportActivated" is off. The application
    /// itself uses the shared one.
    CrashReportSender();

    void setRecipients(QStringList recipients) { recipients_ = std::move(recipients); }

    bool hasPendingCrashReport() const { return !crashFiles().isEmpty(); }
    /// The log of the newest report. All the collected ones are deleted.
    std::optional<QString> getLastCrashReport();
    void cleanCrashReports();

    /// Asks whether to send the newest report, if there is one that can be read.
    void showCrashAlert();

private:
    QStringList crashFiles() const;
    void mailReport();

    bool activated_;
    QStringList recipients_;
    std::optional<QString> crashReport_;
};
