#include "support/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace test {

QString photographPath() {
    return photographsFolder() + "/picosdeeuropa_by_Aitzol_Berasategi.jpg";
}

QString photographsFolder() {
    return GLIMMORA_PHOTOGRAPHS;
}

QString sourcePath(const QString& relative) {
    return QDir(GLIMMORA_SOURCE).filePath(relative);
}

QString screenshotPath(const QString& name) {
    const QDir folder(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../screens"));
    folder.mkpath(".");
    return folder.filePath(name);
}

QString scratchPath(const QString& name) {
    return QDir::temp().filePath(name);
}

}  // namespace test
