#include "Fuzzing.h"

#include <QDebug>
#include <QTemporaryDir>

#include <cstdio>

namespace fuzz {
namespace {

void handleMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::abort();
}

}  // namespace

void require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

QString describe(const QVariant& value) {
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

void prepareProcess() {
    static QTemporaryDir folder;
    require(folder.isValid());
    qputenv("XDG_DATA_HOME", folder.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
    qInstallMessageHandler(handleMessage);
}

}  // namespace fuzz
