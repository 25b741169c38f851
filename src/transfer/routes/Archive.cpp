#include "transfer/routes/Archive.h"

#include "platform/base/Files.h"
#include "transfer/TemporaryFile.h"

#include <QFileInfo>

#include <zip.h>

namespace transfer {
namespace {

constexpr qsizetype kBlockSize = 256 * 1024;
/// Leaves room under 4 GiB for what deflating can add.
constexpr qint64 kLargestPlainEntry = 0xF000'0000;
constexpr uLong kMadeOnUnix = 3 << 8;
constexpr uLong kRegularFileMode = 0100644u << 16;
constexpr uLong kNameIsUtf8 = 1 << 11;

zip_fileinfo entryInfoOf(const QFileInfo& file) {
    const QDateTime modified = file.exists() ? file.lastModified() : QDateTime::currentDateTime();
    zip_fileinfo info{.external_fa = kRegularFileMode};
    info.tmz_date.tm_sec = modified.time().second();
    info.tmz_date.tm_min = modified.time().minute();
    info.tmz_date.tm_hour = modified.time().hour();
    info.tmz_date.tm_mday = modified.date().day();
    info.tmz_date.tm_mon = modified.date().month() - 1;
    info.tmz_date.tm_year = modified.date().year();
    return info;
}

bool copyIntoEntry(zipFile archive, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray block(kBlockSize, Qt::Uninitialized);
    qint64 count = 0;
    while ((count = file.read(block.data(), block.size())) > 0) {
        if (zipWriteInFileInZip(archive, block.constData(), unsigned(count)) != ZIP_OK)
            return false;
    }
    return count == 0;
}

bool addEntry(zipFile archive, const QString& path) {
    const QFileInfo file(path);
    const zip_fileinfo info = entryInfoOf(file);
    if (zipOpenNewFileInZip4_64(archive, file.fileName().toUtf8(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                kMadeOnUnix, kNameIsUtf8, file.size() > kLargestPlainEntry) != ZIP_OK)
        return false;
    const bool copied = !file.isFile() || copyIntoEntry(archive, path);
    return zipCloseFileInZip(archive) == ZIP_OK && copied;
}

}  // namespace

bool writeArchive(const QString& path, const QStringList& files, const std::function<bool()>& goOn) {
    base::removePath(path);
    const TemporaryFile draft;
    const zipFile archive = zipOpen64(QFile::encodeName(draft.path()).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    const bool added =
        std::ranges::all_of(files, [&](const QString& file) { return goOn() && addEntry(archive, file); });
    return zipClose(archive, nullptr) == ZIP_OK && added && base::moveFile(draft.path(), path);
}

}  // namespace transfer
