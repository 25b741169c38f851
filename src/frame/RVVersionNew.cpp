#include "frame/RVVersionNew.h"

#include "platform/base/UserDefaults.h"

namespace {

const QString kLastVersionKey = QStringLiteral("RVVersionNew_Version");

QString lastVersion() {
    return base::UserDefaults::standard().value(kLastVersionKey).toString();
}

}  // namespace

QString RVVersionNew::installedVersion() {
    return QStringLiteral(GLIMMORA_VERSION);
}

QString RVVersionNew::versionString() {
    return installedVersion().section('.', 0, -2);
}

RVVersionNew::Status RVVersionNew::status() const {
    if (lastVersion().isEmpty())
        return Status::FirstInstall;
    return lastVersion() == installedVersion() ? Status::Current : Status::Upgrade;
}

bool RVVersionNew::longTimeUpdate() const {
    return status() == Status::Upgrade && lastVersion().section('.', 0, 0) != installedVersion().section('.', 0, 0);
}

void RVVersionNew::storeCurrentVersion() {
    base::UserDefaults::standard().setValue(kLastVersionKey, installedVersion());
}
