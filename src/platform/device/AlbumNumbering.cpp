#include "platform/device/AlbumNumbering.h"

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>

#include <dirent.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace device {
namespace {

/// Numbers of more digits are taken for no number, as none could be given above them.
constexpr int kMostDigits = 18;
constexpr qint64 kLargestNumber = 999'999'999'999'999'999;

/// The highest number that a save took in each folder, by the folder's canonical path and by the path as it was given,
/// which may lead through a link. Files of older builds hold only the latter.
QString keptNumbersPath() {
    return base::libraryPath("AlbumNumbers.plist");
}

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

/// The kept numbers by folder: none before the first save, and what is left to read of a damaged file. Empty when the
/// file is there but cannot be read, as it may hold numbers that no name in the folders holds any more.
std::optional<QVariantMap> readKeptNumbers() {
    const QString path = keptNumbersPath();
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT)
        return QVariantMap();
    const std::optional<QByteArray> data = base::readFile(path);
    if (!data) {
        base::logWarning("Cannot read %@, so no save takes a number", path);
        return std::nullopt;
    }
    const QVariant kept = base::parsePlist(*data);
    if (!kept.isValid())
        base::logWarning("%@ is damaged: saves number above what the album holds", path);
    return kept.toMap();
}

/// Whether every change to the folder passes through this machine's kernel, which then reports each name that comes.
/// Where others can change it too (a network folder, one that a virtual machine shares, or any system not known to us),
/// nothing would tell of their names.
bool reportsEveryName(const QByteArray& folder) {
    static constexpr std::array<unsigned long, 8> kLocalSystems{
        EXT4_SUPER_MAGIC,  // ext2 and ext3 too
        XFS_SUPER_MAGIC,   BTRFS_SUPER_MAGIC, F2FS_SUPER_MAGIC,      TMPFS_MAGIC,
        MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC, OVERLAYFS_SUPER_MAGIC,
    };
    struct statfs system {};
    return ::statfs(folder.constData(), &system) == 0 &&
           std::ranges::find(kLocalSystems, static_cast<unsigned long>(system.f_type)) != kLocalSystems.end();
}

/// A folder as its numbers are kept: by its path with every link followed and no `.`, `..` or doubled slash, which
/// stays its name when another program deletes the folder and makes it anew; and by the file that it is now, which
/// every other path to it leads to.
struct Folder {
    QString path;
    /// The path as the system takes it, for a name on the way that is not UTF-8 does not survive as text.
    QByteArray onDisk;
    dev_t device = 0;
    ino_t inode = 0;
};

std::optional<Folder> resolve(const QString& given) {
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(QFile::encodeName(given).constData(), nullptr),
                                                          &::free);
    struct stat status {};
    if (!resolved || ::stat(resolved.get(), &status) != 0) {
        base::logWarning("Cannot find the folder %@: %@", given, reason(errno));
        return std::nullopt;
    }
    return Folder{QFile::decodeName(resolved.get()), resolved.get(), status.st_dev, status.st_ino};
}

/// Whether a path that numbers were kept under leads to the folder now: its own path, or another way to it, such as the
/// path that an older build kept through a link, another case where the file system ignores it, or a bind mount. A
/// path that leads nowhere now keeps its numbers for when it does.
bool leadsTo(const QString& path, const Folder& folder) {
    if (path == folder.path)
        return true;
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_dev == folder.device &&
           status.st_ino == folder.inode;
}

}  // namespace

std::optional<qint64> albumNumberOf(QByteArrayView name) {
    constexpr qsizetype kPrefix = 4;
    if (name.size() <= kPrefix || ::strncasecmp(name.data(), "IMG_", kPrefix) != 0)
        return std::nullopt;
    qint64 number = 0;
    int digits = 0;
    int significant = 0;  // leading zeros add none, so that IMG_0000000000000000000001 holds 1
    for (const char character : name.sliced(kPrefix)) {
        if (character < '0' || character > '9')
            break;
        ++digits;
        if ((number > 0 || character != '0') && ++significant > kMostDigits)
            return std::nullopt;
        number = number * 10 + (character - '0');
    }
    return digits > 0 ? std::optional(number) : std::nullopt;
}

AlbumNumbering& AlbumNumbering::shared() {
    // Never destroyed: the workers that save are never stopped, and one may still take a number while the process
    // exits, which closes the descriptor for us.
    static auto* const numbering = new AlbumNumbering;
    return *numbering;
}

std::optional<qint64> AlbumNumbering::take(const QString& path) {
    const std::scoped_lock lock(mutex_);
    if (const pid_t self = ::getpid(); eventsOwner_ != self) {
        // A child of a fork would read from its parent's queue, taking the reports away from it: it starts its own.
        if (events_ >= 0)
            ::close(events_);
        highestByWatch_.clear();
        events_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (events_ < 0)
            base::logWarning("New names in the album will not be reported, so each save lists it: %@", reason(errno));
        eventsOwner_ = self;
    }

    const std::optional<Folder> resolved = resolve(path);
    if (!resolved)
        return std::nullopt;
    const QString& folder = resolved->path;

    // Watched before it is looked at, so that no name slips in between. A folder that is watched already, also under
    // another path, keeps its watch, and one that another took the place of gets a new one.
    const int watch =
        events_ >= 0 && reportsEveryName(resolved->onDisk)
            ? ::inotify_add_watch(events_, resolved->onDisk.constData(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR)
            : -1;
    readEvents();
    qint64 highest = 0;
    if (const auto known = highestByWatch_.find(watch); watch >= 0 && known != highestByWatch_.end()) {
        highest = known->second;
    } else if (const auto listed = highestInFolder(resolved->onDisk)) {
        highest = *listed;
        if (watch >= 0)
            highestByWatch_[watch] = highest;
    } else {
        return std::nullopt;
    }

    std::optional<QVariantMap> kept = readKeptNumbers();
    if (!kept)
        return std::nullopt;
    for (auto each = kept->cbegin(); each != kept->cend(); ++each) {
        if (leadsTo(each.key(), *resolved))
            highest = std::max(highest, each.value().toLongLong());
    }
    for (const auto& [spelt, number] : lastGiven_) {
        if (leadsTo(spelt, *resolved))
            highest = std::max(highest, number);
    }
    if (highest >= kLargestNumber) {
        base::logWarning("No number is left for a save in %@", folder);
        return std::nullopt;
    }
    // On the disk before anything has the number, so that no start after a kill or power cut gives it again. It is
    // kept under the path as given too, which stays the album's when a link on the way is made to lead to the folder's
    // new place or to a copy of it; where that path led elsewhere when it was looked at, a higher number of the other
    // folder stays. The paths that led to the folder keep their numbers, as they may lead to another one day.
    const qint64 number = highest + 1;
    const QString given = QDir(path).absolutePath();
    (*kept)[folder] = number;
    (*kept)[given] = std::max(number, kept->value(given).toLongLong());
    if (!base::writePlist(keptNumbersPath(), *kept))
        return std::nullopt;
    lastGiven_[given] = std::max(number, lastGiven_[given]);
    return lastGiven_[folder] = number;
}

void AlbumNumbering::forgetFolders() {
    const std::scoped_lock lock(mutex_);
    highestByWatch_.clear();
}

void AlbumNumbering::readEvents() {
    std::array<char, 16 * 1024> buffer{};
    for (;;) {
        const ssize_t length = ::read(events_, buffer.data(), buffer.size());
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            if (event.mask & IN_Q_OVERFLOW) {
                highestByWatch_.clear();  // names were lost
            } else if (event.mask & IN_IGNORED) {
                highestByWatch_.erase(event.wd);  // the folder is gone, or its file system
            } else if (const auto known = highestByWatch_.find(event.wd);
                       known != highestByWatch_.end() && event.len > 0) {
                known->second = std::max(known->second, albumNumberOf(name).value_or(0));
            }
        }
    }
}

std::optional<qint64> AlbumNumbering::highestInFolder(const QByteArray& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.constData()), &::closedir);
    if (!listing) {
        const int error = errno;
        base::logWarning("Cannot list %@: %@", QFile::decodeName(folder), reason(error));
        return std::nullopt;
    }
    qint64 highest = 0;
    errno = 0;
    while (const dirent* entry = ::readdir(listing.get()))
        highest = std::max(highest, albumNumberOf(entry->d_name).value_or(0));
    if (const int error = errno; error != 0) {
        base::logWarning("Cannot list %@: %@", QFile::decodeName(folder), reason(error));
        return std::nullopt;
    }
    return highest;
}

}  // namespace device
