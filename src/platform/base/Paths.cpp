#include "platform/base/Paths.h"

#include "platform/base/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace base {
namespace {

QString joined(const QString& folder, const QString& relative) {
    if (relative.isEmpty())
        return folder;
    return relative.startsWith('/') ? folder + relative : folder + '/' + relative;
}

}  // namespace

QString homePath(const QString& relative) {
    return joined(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/glimmora", relative);
}

QString documentsPath(const QString& relative) {
    return joined(homePath("Documents"), relative);
}

QString libraryPath(const QString& relative) {
    return joined(homePath("Library"), relative);
}

QString temporaryPath(const QString& relative) {
    return joined(homePath("tmp"), relative);
}

QString configPath(const QString& relative) {
    return joined(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/glimmora", relative);
}

QString bundlePath(const QString& relative) {
    static const QString bundle = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/glimmora");
    return joined(bundle, relative);
}

bool prepareHome() {
    return std::ranges::all_of(std::array{documentsPath(), libraryPath(), temporaryPath()}, [](const QString& folder) {
        return makeFolder(folder) && QFileInfo(folder).isWritable();
    });
}

}  // namespace base
