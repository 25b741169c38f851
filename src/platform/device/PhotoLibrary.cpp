#include "platform/device/PhotoLibrary.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/AlbumNumbering.h"
#include "platform/device/SettingsFile.h"
#include "platform/image/Codec.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QSet>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace device {
namespace {

const QStringList kPictureSuffixes{"jpg", "jpeg", "png"};
const QStringList kMovieSuffixes{"mov", "m4v", "mp4"};

std::optional<Asset> assetOf(const QFileInfo& file) {
    const bool isVideo = kMovieSuffixes.contains(file.suffix(), Qt::CaseInsensitive);
    if (!file.isFile() || !(isVideo || kPictureSuffixes.contains(file.suffix(), Qt::CaseInsensitive)))
        return std::nullopt;
    return Asset{file.absoluteFilePath(), isVideo, file.size(), file.lastModified()};
}

Album readAlbum(const QFileInfo& folder, QDirIterator::IteratorFlags depth) {
    Album album{.name = folder.fileName(), .path = folder.absoluteFilePath(), .assets = {}};
    for (QDirIterator files(album.path, QDir::Files, depth); files.hasNext();) {
        if (auto asset = assetOf(files.nextFileInfo()))
            album.assets.push_back(std::move(*asset));
    }
    std::ranges::sort(album.assets, [](const Asset& first, const Asset& second) {
        return std::tie(first.date, first.path) < std::tie(second.date, second.path);
    });
    return album;
}

QFileInfoList albumFolders() {
    return QDir(photoLibraryFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

/// The path itself, or the nearest folder above it that exists.
QFileInfo nearestExisting(const QString& path) {
    QFileInfo file(path);
    while (!file.exists() && !file.isRoot())
        file = QFileInfo(file.absolutePath());
    return file;
}

QString savedPhotosFolder() {
    return photoLibraryFolder() + '/' + kSavedPhotosAlbum;
}

void announceChange() {
    base::post([] { base::notifications().post(kPhotoLibraryChanged); });
}

/// Whether a file of the album has the number, in any of the kinds that the album holds or in `suffix`, so that one
/// number stays one picture or movie.
bool isNumberTaken(const QDir& folder, qint64 number, const QString& suffix) {
    const QString stem = folder.filePath(QString::asprintf("IMG_%04lld.", number));
    struct stat status {};
    for (const QString& kind : kPictureSuffixes + kMovieSuffixes + QStringList{suffix}) {
        for (const QString& spelt : {kind.toLower(), kind.toUpper()}) {
            if (::lstat(QFile::encodeName(stem + spelt).constData(), &status) == 0)
                return true;
        }
    }
    return false;
}

/// A file being written in the album. It has no name until it takes one where the file system allows it, else a
/// hidden one, so that neither a failure nor a kill leaves anything that a scan lists.
class PendingFile {
public:
    explicit PendingFile(const QDir& folder) {
        const QByteArray folderPath = QFile::encodeName(folder.path());
        descriptor_ = ::open(folderPath.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor_ < 0) {
            hiddenPath_ = folderPath + "/.XXXXXX";
            descriptor_ = ::mkostemp(hiddenPath_.data(), O_CLOEXEC);
        }
        opened_ = descriptor_ >= 0 && ::fchmod(descriptor_, 0644) == 0 &&
                  file_.open(descriptor_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    }
    ~PendingFile() {
        file_.close();
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!hiddenPath_.isEmpty())
            ::unlink(hiddenPath_.constData());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool isOpen() const { return opened_; }
    QFile& file() { return file_; }

    /// Gives the file its name in one step, never replacing a file that has it. A hidden name that it keeps beside,
    /// should the file system refuse to take it away, is one that no scan lists.
    base::Naming takeName(const QString& path) {
        if (!hiddenPath_.isEmpty()) {
            const base::Naming naming = base::takeFreeName(QFile::decodeName(hiddenPath_), path);
            if (naming == base::Naming::Named)
                hiddenPath_.clear();
            return naming;
        }
        const QByteArray target = QFile::encodeName(path);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor_);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
            return base::Naming::Named;
        return errno == EEXIST ? base::Naming::Taken : base::Naming::Failed;
    }

private:
    int descriptor_ = -1;
    QByteArray hiddenPath_;  ///< empty while the file has no name, or once it has its own
    QFile file_;
    bool opened_ = false;
};

/// Lets `fill` write a file without a name, makes it last, and then gives it the album's next number, so that neither a
/// scan nor a power cut sees half a file under a picture's name.
PhotoLibraryError addToSavedPhotos(const QString& suffix, const BeforeNaming& beforeNaming,
                                   const std::function<bool(QFile&)>& fill) {
    const QDir folder(savedPhotosFolder());
    if (!isPhotoLibraryAuthorized())
        return PhotoLibraryError::AccessDenied;
    // Each folder made here has its name on the disk before the copy takes one inside it.
    if (!base::makeFolder(folder.absolutePath()))
        return QFileInfo(folder.absolutePath()).isDir() ? PhotoLibraryError::WriteFailed
                                                        : PhotoLibraryError::AccessDenied;

    PendingFile pending(folder);
    if (!pending.isOpen() || !fill(pending.file()) || !base::syncFile(pending.file()))
        return PhotoLibraryError::WriteFailed;

    // A file with our number that another program put there after the numbering looked, under our name or another
    // kind's, makes us look again and try a later one.
    constexpr int kAttempts = 100;
    AlbumNumbering& numbering = AlbumNumbering::shared();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::optional<qint64> number = numbering.take(folder.absolutePath());
        if (!number)
            return PhotoLibraryError::WriteFailed;
        if (isNumberTaken(folder, *number, suffix)) {
            numbering.forgetFolders();
            continue;
        }
        const QString path = folder.filePath(QString::asprintf("IMG_%04lld.", *number) + suffix);
        if (beforeNaming && !beforeNaming(path))
            return PhotoLibraryError::WriteFailed;
        const base::Naming naming = pending.takeName(path);
        if (naming == base::Naming::Taken) {
            numbering.forgetFolders();
            continue;
        }
        if (naming == base::Naming::Failed)
            return PhotoLibraryError::WriteFailed;
        // Reported as saved only once the name lasts, and else not left for a later look to find: unlike a library
        // write's file, which its stored record already names, nothing refers to the copy yet.
        if (!base::syncFolder(folder.path())) {
            QFile::remove(path);
            return PhotoLibraryError::WriteFailed;
        }
        announceChange();
        return PhotoLibraryError::None;
    }
    return PhotoLibraryError::WriteFailed;
}

/// The library's folder and every folder below it, since an album holds all that lies below it.
void watchFolders(QFileSystemWatcher& watcher) {
    QSet<QString> folders{nearestExisting(photoLibraryFolder()).absoluteFilePath()};
    for (const QFileInfo& album : albumFolders()) {
        folders << album.absoluteFilePath();
        for (QDirIterator below(album.absoluteFilePath(), QDir::Dirs | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             below.hasNext();)
            folders << below.next();
    }
    // Only the difference, so that a large tree is not watched anew at each change, and no change slips between.
    const QStringList directories = watcher.directories();
    const QSet<QString> watched(directories.cbegin(), directories.cend());
    if (const QSet<QString> gone = watched - folders; !gone.isEmpty())
        watcher.removePaths(gone.values());
    if (const QSet<QString> added = folders - watched; !added.isEmpty())
        watcher.addPaths(added.values());
}

}  // namespace

QSize Asset::dimensions() const {
    return image::pixelSizeOfFile(path).value_or(QSize(0, 0));
}

image::Image Asset::thumbnail(int side) const {
    const QSize size = dimensions();
    if (size.isEmpty())
        return {};
    const QSize covering = size.scaled(side, side, Qt::KeepAspectRatioByExpanding);
    const QImage reduced = image::Image::fromFile(path, covering).upright().bitmap();
    const int square = std::min(reduced.width(), reduced.height());
    return image::Image(reduced.copy((reduced.width() - square) / 2, (reduced.height() - square) / 2, square, square))
        .resized({side, side});
}

QString photoLibraryFolder() {
    QString folder = deviceFile().filePath("photos", "folder");
    if (!folder.isEmpty()) {
        if (nearestExisting(folder).isDir())
            return folder;
        deviceFile().reportBadValue("photos", "folder", "a folder");
    }
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

bool isPhotoLibraryAuthorized() {
    const QFileInfo folder = nearestExisting(savedPhotosFolder());
    return folder.isDir() && folder.isWritable();
}

std::optional<std::vector<Album>> scanAlbums() {
    const QFileInfo root(photoLibraryFolder());
    if (root.exists() && !(root.isDir() && root.isReadable()))
        return std::nullopt;

    std::vector<Album> albums{readAlbum(root, QDirIterator::NoIteratorFlags)};
    for (const QFileInfo& folder : albumFolders()) {
        albums.push_back(readAlbum(folder, QDirIterator::Subdirectories));
        albums.back().isSavedPhotos = folder.fileName() == kSavedPhotosAlbum;
    }
    std::erase_if(albums, [](const Album& album) { return album.assets.empty(); });
    std::stable_partition(albums.begin(), albums.end(), std::not_fn(&Album::isSavedPhotos));
    return albums;
}

std::optional<Asset> assetForUrl(const QUrl& url) {
    return assetOf(QFileInfo(url.toLocalFile()));
}

void watchPhotoLibrary() {
    static QFileSystemWatcher* const watcher = [] {
        auto* created = new QFileSystemWatcher(QCoreApplication::instance());
        QObject::connect(created, &QFileSystemWatcher::directoryChanged, created, [created](const QString& changed) {
            const QString root = photoLibraryFolder();
            watchFolders(*created);
            // Until the library's folder exists, the one above it is watched, where much else happens.
            if (changed == root || changed.startsWith(root + '/') || QFileInfo::exists(root))
                announceChange();
        });
        return created;
    }();
    watchFolders(*watcher);
}

PhotoLibraryError savePhotoData(const QByteArray& encoded, const BeforeNaming& beforeNaming) {
    // Anything else would lie in the album under a picture's name and show as a broken one.
    if (!image::pixelSizeOfData(encoded))
        return PhotoLibraryError::WriteFailed;
    return addToSavedPhotos(encoded.startsWith("\x89PNG") ? "png" : "jpg", beforeNaming,
                            [&](QFile& file) { return file.write(encoded) == encoded.size(); });
}

PhotoLibraryError savePhoto(const image::Image& picture, const image::Metadata& metadata,
                            const BeforeNaming& beforeNaming) {
    return savePhotoData(image::encodeJpeg(picture, image::kDefaultJpegQuality, metadata), beforeNaming);
}

PhotoLibraryError saveFileToAlbum(const QString& path, const BeforeNaming& beforeNaming) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return PhotoLibraryError::WriteFailed;
    return addToSavedPhotos(QFileInfo(path).suffix(), beforeNaming, [&](QFile& file) {
        constexpr qint64 kChunk = 1 << 20;
        while (!source.atEnd()) {
            if (const QByteArray chunk = source.read(kChunk); chunk.isEmpty() || file.write(chunk) != chunk.size())
                return false;
        }
        return true;
    });
}

}  // namespace device
