#include "capture/saving/StillFiles.h"

#include "capture/CaptureInfo.h"
#include "capture/layers/LayerSettings.h"
#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/saving/RMKAsycPhoto.h"
#include "capture/saving/SnapshotKeys.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/image/Codec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace capture {
namespace {

constexpr int kLooks = 11;
constexpr double kSecondsBeforeLook = 0.3;

bool isThere(const QString& path) {
    for (int look = 0; look < kLooks; ++look) {
        if (!base::isMainThread())
            base::sleepFor(kSecondsBeforeLook);
        if (base::fileExists(path))
            return true;
    }
    return false;
}

bool writeWhole(const QString& path, const QString& partialPath, const QByteArray& contents) {
    if (!base::makeFolder(QFileInfo(path).absolutePath()) || !base::makeFolder(QFileInfo(partialPath).absolutePath()))
        return false;
    // What a run left at the partial path may be a second name of a photo's own file, where a link gave the photo its
    // name and the unlink after it failed (see base::takeFreeName): it only loses that name, and is never written into.
    if (!base::removePath(partialPath)) {
        base::logWarning("Cannot remove %@", partialPath);
        return false;
    }
    QFile partial(partialPath);
    const bool written =
        partial.open(QIODevice::WriteOnly | QIODevice::NewOnly) && partial.write(contents) == contents.size();
    if (!written || !base::syncFile(partial)) {
        base::logWarning("Cannot write %@: %@", partialPath, partial.errorString());
        partial.remove();
        return false;
    }
    partial.close();
    switch (base::takeFreeName(partialPath, path)) {
    case base::Naming::Named: break;
    case base::Naming::Taken:
        base::logWarning("%@ was not written, as another file has taken its name", path);
        partial.remove();
        return false;
    case base::Naming::Failed:
        base::logWarning("Cannot give %@ the name %@", partialPath, path);
        partial.remove();
        return false;
    }
    // Where the name was taken by a link, the partial file may have kept its own as well, under which a later write of
    // the item would change the photo in place.
    base::removePath(partialPath);
    // A photo whose name may not last is not kept, as it is tried again under another name, which would make two.
    if (!base::syncFolder(QFileInfo(path).absolutePath())) {
        QFile::remove(path);
        return false;
    }
    return true;
}

}  // namespace

QString newStillPath() {
    static std::atomic<int> serial = 0;
    const QString date = base::currentDate().toUTC().toString("yyyy-MM-dd HH:mm:ss +0000");
    QString path;
    do
        path = base::format("%@/IMG_%@ %d.jpg", RMKAsycPhoto::relativeAsycTempFolderPath(), date, ++serial);
    while (base::fileExists(base::libraryPath(path)) || base::fileExists(base::libraryPath(setAsidePath(path))));
    return path;
}

QString setAsidePath(const QString& stillPath) {
    return stillPath + QStringLiteral(".done");
}

void setStillsAside(const QStringList& stillPaths) {
    for (const QString& still : stillPaths) {
        const QString path = base::libraryPath(still);
        if (base::fileExists(path) && !QFile::rename(path, base::libraryPath(setAsidePath(still))))
            base::logWarning("A still could not be set aside, and is kept as it is: %@", still);
    }
}

bool deleteStills(const QStringList& stillPaths) {
    bool gone = true;
    for (const QString& still : stillPaths) {
        for (const QString& path : {base::libraryPath(still), base::libraryPath(setAsidePath(still))})
            gone = base::removePath(path) && gone;
    }
    return gone;
}

bool isAnyStillLeft(const QStringList& stillPaths) {
    return std::ranges::any_of(stillPaths, [](const QString& still) {
        return base::fileExists(base::libraryPath(still)) || base::fileExists(base::libraryPath(setAsidePath(still)));
    });
}

QVariantMap plainSnapshot(const QString& stillPath) {
    const QFileInfo still(base::libraryPath(stillPath));
    const auto tags = image::metadataOfFile(still.filePath()).value_or(image::Metadata());
    RMKMediaPhotoFileOutput output;
    output.setFilePath(still.fileName());
    output.setSize(image::pixelSizeOfFile(still.filePath()).value_or(QSize(0, 0)));
    output.setExifDict(tags.exif);
    output.setTiffDict(tags.tiff);

    QVariantMap import = LayerSettings().toDictionary();
    import[kRMKMediaImportRelationPathKey] = stillPath;
    import[kRMKMediaImportCropRectKey] = base::toText(QRectF(0, 0, 1, 1));

    const QVariantMap photo{{kRMKMediaSessionPropertyFilePath, still.fileName()}};
    return {{kRMKMediaSessionSessionInfoForAsyncSave, QVariantMap{{kRMKMediaSessionPropertyPhotoDictionary, photo}}},
            {kRMKMediaSessionImportsInfoForAsyncSave, QVariantList{import}},
            {kRMKMediaSessionOutputsInfoForAsyncSave, output.outputInfomations()}};
}

bool writeAndConfirm(const QString& path, const QByteArray& contents) {
    return !contents.isEmpty() && base::writeFile(path, contents) && isThere(path);
}

bool writeAndConfirm(const QString& path, const QString& partialPath, const QByteArray& contents) {
    return !contents.isEmpty() && !partialPath.isEmpty() && writeWhole(path, partialPath, contents) && isThere(path);
}

}  // namespace capture
