#include "platform/base/Files.h"

#include "platform/base/Log.h"

#include <QDir>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace base {
namespace {

/// Opens the path only to hand it to `sync`.
bool syncPath(const QString& path, int flags, int (*sync)(int), const char* what) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    const bool synced = descriptor >= 0 && sync(descriptor) == 0;
    if (!synced) {
        const int error = errno;
        logWarning("Cannot sync the %@ %@: %@", what, path, QString::fromLocal8Bit(std::strerror(error)));
    }
    if (descriptor >= 0)
        ::close(descriptor);
    return synced;
}

bool syncFolderOf(const QString& path) {
    return syncFolder(QFileInfo(path).absolutePath());
}

bool replaceFile(const QString& path, FileAccess access, const std::function<bool(QIODevice&)>& fill) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!makeFolder(folder))
        return false;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && access == FileAccess::Private) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        written = file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // commit() overlooks an error in its own last flush. It syncs the data before it gives the file its name.
    written = written && fill(file) && file.flush() && file.commit();
    if (!written)
        logWarning("Cannot write %@: %@", path, file.errorString());
    return written && syncFolder(folder);
}

}  // namespace

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contents = file.readAll();
    return file.error() == QFile::NoError ? std::optional(std::move(contents)) : std::nullopt;
}

bool writeFile(const QString& path, const QByteArray& contents, FileAccess access) {
    return replaceFile(path, access, [&](QIODevice& file) { return file.write(contents) == contents.size(); });
}

bool copyFile(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return replaceFile(to, FileAccess::Usual, [&](QIODevice& file) {
        QByteArray block(1 << 20, Qt::Uninitialized);
        qint64 count = 0;
        while ((count = source.read(block.data(), block.size())) > 0) {
            if (file.write(block.constData(), count) != count)
                return false;
        }
        return count == 0;
    });
}

bool moveFile(const QString& from, const QString& to) {
    if (!makeFolder(QFileInfo(to).absolutePath()) || !syncFile(from))
        return false;
    if (std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0) {
        // The old name, too, so that the file is not found in both places after a power cut.
        const bool sameFolder = QFileInfo(from).absolutePath() == QFileInfo(to).absolutePath();
        return syncFolderOf(to) && (sameFolder || syncFolderOf(from));
    }
    return copyFile(from, to) && QFile::remove(from) && syncFolderOf(from);
}

Naming takeFreeName(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {
        // A file system that cannot rename so refuses a link to an existing name all the same.
        result = ::link(source.constData(), target.constData());
        if (result == 0 && ::unlink(source.constData()) != 0) {
            const int error = errno;
            logWarning("%@ took the name %@ but kept its own: %@", from, to,
                       QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    if (result == 0)
        return Naming::Named;
    return errno == EEXIST ? Naming::Taken : Naming::Failed;
}

bool syncFile(const QString& path) {
    return syncPath(path, 0, ::fdatasync, "file");
}

bool syncFile(QFileDevice& file) {
    const bool synced = file.flush() && file.handle() >= 0 && ::fdatasync(file.handle()) == 0;
    if (!synced) {
        const int error = errno;
        logWarning("Cannot sync the file %@: %@", file.fileName(), QString::fromLocal8Bit(std::strerror(error)));
    }
    return synced;
}

bool syncFolder(const QString& path) {
    return syncPath(path, O_DIRECTORY, ::fsync, "folder");
}

bool removePath(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
}

bool makeFolder(const QString& path) {
    // One at a time, so that a save that finds a folder which another has just made waits until its name lasts.
    static std::mutex making;
    const std::scoped_lock lock(making);
    QStringList missing;
    for (QString folder = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString above = QFileInfo(folder).path();
        if (above == folder)
            break;
        folder = above;
    }
    for (const QString& folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            logWarning("Cannot make the folder %@: %@", folder, QString::fromLocal8Bit(std::strerror(error)));
            return false;
        }
        if (!syncFolderOf(folder))
            return false;
    }
    return QFileInfo(path).isDir();
}

bool fileExists(const QString& path) {
    return QFileInfo::exists(path);
}

qint64 fileSize(const QString& path) {
    return QFileInfo(path).size();
}

}  // namespace base
