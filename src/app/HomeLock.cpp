#include "app/HomeLock.h"

#include "library/MediaFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace app {

std::unique_ptr<QLockFile> claimHome() {
    auto lock = std::make_unique<QLockFile>(base::homePath("lock"));
    // A lock is stale when its process has gone, never because of its age.
    lock->setStaleLockTime(0);
    if (base::prepareHome() && base::makeFolder(library::mediaPath()) && lock->tryLock())
        return lock;

    if (lock->error() == QLockFile::LockFailedError)
        base::logWarning("Glimmora is already running on %@.", base::homePath());
    else
        base::logWarning("Glimmora can't write to its folder, %@.", base::homePath());
    return nullptr;
}

}  // namespace app
