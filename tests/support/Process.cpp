#include "support/Process.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace test {

ProcessResult run(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {.errors = process.errorString().toUtf8()};
    process.write(input);
    process.closeWriteChannel();

    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::minutes(2), &process, &QProcess::kill);
    loop.exec();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

}  // namespace test
