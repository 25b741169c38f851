#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace base {

enum class FileAccess {
    Usual,
    Private,  ///< Only the user may read the file, or enter its folder.
};

std::optional<QByteArray> readFile(const QString& path);

/// Writes beside the file and renames, so that a failure leaves the old one whole. Creates missing folders, and logs
/// why it failed.
bool writeFile(const QString& path, const QByteArray& contents, FileAccess access = FileAccess::Usual);

/// These replace the destination in the same careful way.
bool copyFile(const QString& from, const QString& to);
bool moveFile(const QString& from, const QString& to);

/// Removes a file, or a folder with all that is in it. True when it is gone, also if it never existed.
bool removePath(const QString& path);

bool makeFolder(const QString& path);
bool fileExists(const QString& path);
/// 0 for a missing file.
qint64 fileSize(const QString& path);

}  // namespace base
