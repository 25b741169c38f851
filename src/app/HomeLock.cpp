#include "app/HomeLock.h"

#include "library/MediaFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

#include <sys/file.h>

namespace app {

std::unique_ptr<QFile> claimHome() {
    // The file stays empty, so that a full disk does not keep the user from their photos.
    auto lock = std::make_unique<QFile>(base::homePath("lock"));
    if (!base::prepareHome() || !base::makeFolder(library::mediaPath()) || !lock->open(QIODevice::ReadWrite)) {
        base::logWarning("Glimmora can't write to its folder, %@.", base::homePath());
        return nullptr;
    }
    if (flock(lock->handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        base::logWarning("Glimmora is already running on %@.", base::homePath());
        return nullptr;
    }
    return lock;
}

}  // namespace app
