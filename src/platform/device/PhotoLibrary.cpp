#include "platform/device/PhotoLibrary.h"

#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/SettingsFile.h"
#include "platform/image/Codec.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <mutex>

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

/// Lets `fill` write a hidden file and then gives it the album's next number, so that no scan sees half a file.
PhotoLibraryError addToSavedPhotos(const QString& suffix, const std::function<bool(QFile&)>& fill) {
    const QDir folder(savedPhotosFolder());
    if (!isPhotoLibraryAuthorized() || !folder.mkpath("."))
        return PhotoLibraryError::AccessDenied;

    QTemporaryFile file(folder.filePath(".XXXXXX"));
    if (!file.open() || !fill(file) || !file.flush())
        return PhotoLibraryError::WriteFailed;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    static std::mutex numbering;
    const std::scoped_lock lock(numbering);
    qint64 last = 0;
    for (const QString& name : folder.entryList({"IMG_*"}, QDir::AllEntries))
        last = std::max<qint64>(last, name.section('.', 0, 0).section('_', 1).toInt());
    if (!file.rename(folder.filePath(QString::asprintf("IMG_%04lld.", last + 1) + suffix)))
        return PhotoLibraryError::WriteFailed;
    file.setAutoRemove(false);
    announceChange();
    return PhotoLibraryError::None;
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

PhotoLibraryError savePhotoData(const QByteArray& encoded) {
    // Anything else would lie in the album under a picture's name and show as a broken one.
    if (!image::pixelSizeOfData(encoded))
        return PhotoLibraryError::WriteFailed;
    return addToSavedPhotos(encoded.startsWith("\x89PNG") ? "png" : "jpg",
                            [&](QFile& file) { return file.write(encoded) == encoded.size(); });
}

PhotoLibraryError savePhoto(const image::Image& picture, const image::Metadata& metadata) {
    return savePhotoData(image::encodeJpeg(picture, image::kDefaultJpegQuality, metadata));
}

PhotoLibraryError saveFileToAlbum(const QString& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return PhotoLibraryError::WriteFailed;
    return addToSavedPhotos(QFileInfo(path).suffix(), [&](QFile& file) {
        constexpr qint64 kChunk = 1 << 20;
        while (!source.atEnd()) {
            if (const QByteArray chunk = source.read(kChunk); chunk.isEmpty() || file.write(chunk) != chunk.size())
                return false;
        }
        return true;
    });
}

}  // namespace device
