#include "capture/saving/StillFiles.h"

#include "capture/saving/RMKAsycPhoto.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace capture {
namespace {

constexpr int kLooks = 11;
constexpr double kSecondsBeforeLook = 0.3;

}  // namespace

QString newStillPath() {
    static std::atomic<int> serial = 0;
    const QString date = base::currentDate().toUTC().toString("yyyy-MM-dd HH:mm:ss +0000");
    QString path;
    do
        path = base::format("%@/IMG_%@ %d.jpg", RMKAsycPhoto::relativeAsycTempFolderPath(), date, ++serial);
    while (base::fileExists(base::libraryPath(path)));
    return path;
}

bool writeAndConfirm(const QString& path, const QByteArray& contents) {
    if (contents.isEmpty() || !base::writeFile(path, contents))
        return false;
    for (int look = 0; look < kLooks; ++look) {
        if (!base::isMainThread())
            base::sleepFor(kSecondsBeforeLook);
        if (base::fileExists(path))
            return true;
    }
    return false;
}

}  // namespace capture
