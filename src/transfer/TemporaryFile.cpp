#include "transfer/TemporaryFile.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <mutex>

namespace transfer {

namespace {

/// The names, fresh for each object, that the objects of this run hold in the temporary folder. An object may be made
/// on one thread and die on another.
struct HeldNames {
    std::mutex mutex;
    QSet<QString> names;
};

HeldNames& held() {
    // Never destroyed, as an upload's object may still die on a background thread while the program exits.
    static auto* const instance = new HeldNames;
    return *instance;
}

}  // namespace

TemporaryFile::TemporaryFile()
    : path_(base::temporaryPath(QUuid::createUuid().toString(QUuid::WithoutBraces).append(kExtension))) {
    HeldNames& live = held();
    const std::scoped_lock lock(live.mutex);
    live.names.insert(QFileInfo(path_).fileName());
}

TemporaryFile::~TemporaryFile() {
    if (!base::removePath(path_))
        base::logWarning("delete temporary file failed");
    // Let go only once the file is gone, so that no cleaning takes it for a leftover meanwhile.
    HeldNames& live = held();
    const std::scoped_lock lock(live.mutex);
    live.names.remove(QFileInfo(path_).fileName());
}

QStringList TemporaryFile::leftovers() {
    const QFileInfoList entries = QDir(base::temporaryPath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    HeldNames& live = held();
    const std::scoped_lock lock(live.mutex);
    QStringList paths;
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().endsWith(kExtension) && !live.names.contains(entry.fileName()))
            paths << entry.filePath();
    }
    return paths;
}

}  // namespace transfer
