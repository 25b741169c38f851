#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace device {

/// What is known of one crash.
struct CrashReport {
    struct Process {
        QString name;
        QString id;
        QString path;
        QString parentName;
        QString parentId;
    };
    struct Exception {
        QString name;
        QString reason;
    };
    struct Thread {
        int number = 0;
        bool crashed = false;
        std::vector<quint64> frames;
        std::vector<std::pair<QString, quint64>> registers;
    };
    struct Image {
        quint64 base = 0;
        quint64 size = 0;
        QString name;
    };

    /// As QSysInfo names it.
    QString architecture;
    QDateTime timestamp;
    std::optional<Process> process;
    QString applicationIdentifier;
    QString applicationVersion;
    QString signalName;
    QString signalCode;
    quint64 faultAddress = 0;
    std::optional<Exception> exception;
    std::vector<Thread> threads;
    std::vector<Image> images;

    /// Takes what it can from a report that was cut short. Empty when it names no signal.
    static std::optional<CrashReport> parse(const QByteArray& data);
    const Image* imageAt(quint64 address) const;
};

/// Leaves a report of the crashing thread behind when the process crashes.
namespace crashReporter {

/// False when there is nowhere to write one.
[[nodiscard]] bool enable(const QString& applicationVersion);

/// The report of an earlier run.
bool hasPendingReport();
std::optional<QByteArray> loadPendingReport();
void purgePendingReport();

}  // namespace crashReporter
}  // namespace device
