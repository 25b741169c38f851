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
