#include "transfer/TemporaryFile.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

#include <QDir>
#include <QUuid>

namespace transfer {

TemporaryFile::TemporaryFile()
    : path_(base::temporaryPath(QUuid::createUuid().toString(QUuid::WithoutBraces).append(kExtension))) {}

TemporaryFile::~TemporaryFile() {
    if (!base::removePath(path_))
        base::logWarning("delete temporary file failed");
}

QStringList TemporaryFile::leftovers() {
    QStringList paths;
    for (const QFileInfo& entry : QDir(base::temporaryPath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName().endsWith(kExtension))
            paths << entry.filePath();
    }
    return paths;
}

}  // namespace transfer
