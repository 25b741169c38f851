#include "screens/support/CrashLog.h"

#include "platform/base/Text.h"
#include "platform/device/Model.h"

namespace support {
namespace {

using base::format;
using device::CrashReport;

const QString kUnknown = QStringLiteral("???");

QString codeTypeOf(const CrashReport& report) {
    const QMap<QString, QString> types{{"i386", "X86"}, {"x86_64", "X86-64"}, {"power", "PPC"}};
    return types.value(report.architecture, "ARM (Native)");
}

QString header(const CrashReport& report) {
    const auto process =
        report.process.value_or(CrashReport::Process{kUnknown, kUnknown, kUnknown, kUnknown, kUnknown});
    return "Incident Identifier: [TODO]\nCrashReporter Key:   [TODO]\n" +
           format("Process:         %@ [%@]\n", process.name, process.id) +
           format("Path:            %@\n", process.path) +
           format("Identifier:      %@\n", report.applicationIdentifier) +
           format("Version:         %@\n", report.applicationVersion) +
           format("Code Type:       %@\n", codeTypeOf(report)) +
           format("Parent Process:  %@ [%@]\n\n", process.parentName, process.parentId) +
           format("Date/Time:       %@\n", report.timestamp.toUTC().toString("yyyy-MM-dd HH:mm:ss +0000")) +
           format("Device Name:     %@\n", device::name()) +  //
           format("Device Model:    %@\n", device::kModel) +  //
           format("Machine Model:   %@\n", device::machine()) +
           format("OS Version:      %@ %@\n\n", device::kSystemName, device::kSystemVersion);
}

QString cause(const CrashReport& report) {
    QString text = format("Exception Type:  %@\nException Codes: %@ at 0x%llx\n", report.signalName, report.signalCode,
                          report.faultAddress);
    if (const auto crashed = std::ranges::find_if(report.threads, &CrashReport::Thread::crashed);
        crashed != report.threads.end())
        text += format("Crashed Thread:  %ld\n", crashed->number);
    text += '\n';
    if (report.exception) {
        text += format("Application Specific Information:\n"
                       "*** Terminating app due to uncaught exception '%@', reason: '%@'\n\n",
                       report.exception->name, report.exception->reason);
    }
    return text;
}

QString stack(const CrashReport& report, const CrashReport::Thread& thread) {
    QString text = format(thread.crashed ? "Thread %ld Crashed:\n" : "Thread %ld:\n", thread.number);
    int number = 0;
    for (const quint64 address : thread.frames) {
        const CrashReport::Image* image = report.imageAt(address);
        const QString name = image ? image->name.section('/', -1) : kUnknown;
        text += format("%-4ld%@0x%08llx 0x%llx + %lld\n", number++, name.leftJustified(36), address,
                       image ? image->base : 0, image ? address - image->base : 0);
    }
    return text + '\n';
}

QString threadState(const CrashReport& report, const CrashReport::Thread& thread) {
    QString text = format("Thread %ld crashed with %@ Thread State:\n", thread.number, codeTypeOf(report));
    const QString pattern = report.architecture == "x86_64" ? "%@:\t0x%016llx " : "%@:\t0x%08llx ";
    int column = 1;
    for (const auto& [name, value] : thread.registers) {
        text += format(pattern, name.rightJustified(6), value);
        if (column++ % 4 == 0)
            text += '\n';
    }
    return text + (column % 3 != 0 ? "\n\n" : "\n");
}

}  // namespace

QString crashLogText(const CrashReport& report) {
    QString text = header(report) + cause(report);
    const CrashReport::Thread* crashed = nullptr;
    for (const CrashReport::Thread& thread : report.threads) {
        text += stack(report, thread);
        crashed = thread.crashed ? &thread : crashed;
    }
    if (crashed)
        text += threadState(report, *crashed);
    text += "Binary Images:\n";
    for (const CrashReport::Image& image : report.images) {
        text += format("0x%llx - 0x%llx  %@ armv7 <%@> %@\n", image.base, image.base + image.size,
                       image.name.section('/', -1), kUnknown, image.name);
    }
    return text;
}

}  // namespace support
