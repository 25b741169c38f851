#include "common/DeviceInfo.h"

#include "platform/base/Localization.h"
#include "platform/base/Paths.h"

#include <QFile>

#include <sys/statvfs.h>

#include <atomic>
#include <numbers>

namespace common {
namespace {

using device::Orientation;

std::atomic<Orientation> validOrientation = Orientation::LandscapeLeft;

/// How many quarter turns clockwise a control takes, from portrait, to stand upright.
int quarterTurns(Orientation orientation) {
    switch (orientation) {
    case Orientation::LandscapeLeft: return 1;
    case Orientation::PortraitUpsideDown: return 2;
    case Orientation::LandscapeRight: return 3;
    default: return 0;
    }
}

}  // namespace

int versionCode(int component) {
    return device::kSystemVersion.section('.', component, component).toInt();
}

bool isCurrentLanguageChinese() {
    return base::preferredLanguage().compare("zh-Hans", Qt::CaseInsensitive) == 0;
}

qint64 freeDiskSpace() {
    // QStorageInfo has no answer for a disk that the mount table does not list, as in a chroot.
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(base::homePath()).constData(), &disk) != 0)
        return -1;
    return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

Orientation validDeviceOrientation() {
    return validOrientation;
}

void setValidDeviceOrientation(Orientation orientation) {
    if (device::isUpright(orientation))
        validOrientation = orientation;
}

std::optional<Orientation> orientationOfAcceleration(const device::Acceleration& acceleration) {
    // Above the 0.71 of a diagonal, so that a device held there does not flutter between two orientations.
    constexpr double kClearPull = 0.8;
    if (std::abs(acceleration.x) >= kClearPull && std::abs(acceleration.y) < kClearPull)
        return acceleration.x < 0 ? Orientation::LandscapeLeft : Orientation::LandscapeRight;
    if (std::abs(acceleration.y) >= kClearPull && std::abs(acceleration.x) < kClearPull)
        return acceleration.y < 0 ? Orientation::Portrait : Orientation::PortraitUpsideDown;
    return std::nullopt;
}

double angleBetweenOrientations(Orientation from, Orientation to) {
    if (!device::isUpright(from) || !device::isUpright(to))
        return 0;
    const int turns = (quarterTurns(to) - quarterTurns(from) + 4) % 4;
    return (turns == 3 ? -1 : turns) * std::numbers::pi / 2;
}

}  // namespace common
