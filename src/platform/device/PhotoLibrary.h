#pragma once

#include "platform/image/Image.h"
#include "platform/image/Metadata.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

/// The device's photo library: a folder whose subfolders are albums. Everything here blocks on the disk and may be
/// called from any thread, unless said otherwise.
namespace device {

/// Posted on the main thread, without a sender, after a file was saved or a watched folder has changed.
inline const QString kPhotoLibraryChanged = QStringLiteral("ALAssetsLibraryChangedNotification");

/// The album that takes saved photos and videos.
inline const QString kSavedPhotosAlbum = QStringLiteral("Camera");

enum class PhotoLibraryError {
    None = 0,
    WriteFailed = -3300,
    AccessDenied = -3311,  ///< The folder can't be read, or for saving, can't be made or written.
};

/// One picture or movie of the library.
struct Asset {
    QString path;
    bool isVideo = false;
    qint64 byteSize = 0;
    QDateTime date;

    QUrl url() const { return QUrl::fromLocalFile(path); }
    /// A picture's upright size in pixels, from its header. Zero for a movie or an unreadable file.
    QSize dimensions() const;
    /// The upright, square middle of a picture. Null for a movie or an unreadable file.
    image::Image thumbnail(int side = 150) const;
    image::Image fullImage() const { return image::Image::fromFile(path); }
};

struct Album {
    QString name;
    QString path;
    bool isSavedPhotos = false;
    std::vector<Asset> assets;  ///< Oldest first.
};

QString photoLibraryFolder();

/// Whether photos can be saved: the folder is writable, or can be made.
bool isPhotoLibraryAuthorized();

/// The albums that hold something: the folder's own files, then its subfolders by name, each with all that lies below
/// it, then the saved photos. A folder that does not exist yet has no albums; empty when access is denied.
std::optional<std::vector<Album>> scanAlbums();

std::optional<Asset> assetForUrl(const QUrl& url);

/// From now on, changes that other programs make to the folder or its albums are announced. Main thread.
void watchPhotoLibrary();

/// Told, just before a save's copy takes its name in the saved photos, the path that it is about to take. A false
/// answer stops the save, which then fails with WriteFailed and leaves nothing in the album.
///
/// What a caller may rely on: the copy is whole on the disk before it has its name, and its name is on the disk before
/// the save reports success. It never replaces a file: when another program takes the name first, the save tries a
/// later number and asks again, so the path of the last call is the one that a successful save took. Two saves of this
/// process are never told the same path. A save that fails or is killed after the call may leave the name to another
/// program's file, so a caller that looks at it later compares what it holds. Called on the saving thread, without
/// any lock of ours held.
using BeforeNaming = std::function<bool(const QString& path)>;

/// Adds an encoded JPEG or PNG picture to the saved photos, under a name IMG_NNNN.suffix that no file has. Its number
/// is above every number that the album's names held when the save looked and every number that an earlier save took
/// there, in this run or before, so that the new picture sorts by name after them all and no deleted picture's number
/// comes back. Data that is no readable picture fails. Beyond the first save of a run, its cost does not grow with the
/// number of pictures in the album where the system reports the album's new names.
PhotoLibraryError savePhotoData(const QByteArray& encoded, const BeforeNaming& beforeNaming = {});
/// Adds the picture as a JPEG likewise.
PhotoLibraryError savePhoto(const image::Image& picture, const image::Metadata& metadata = {},
                            const BeforeNaming& beforeNaming = {});
/// Adds a copy of a picture or movie file likewise.
PhotoLibraryError saveFileToAlbum(const QString& path, const BeforeNaming& beforeNaming = {});

}  // namespace device
