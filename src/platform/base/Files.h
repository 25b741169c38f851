#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace base {

enum class FileAccess {
    Usual,
    Private,  ///< Only the user may read the file, or enter its folder.
};

std::optional<QByteArray> readFile(const QString& path);

/// Writes beside the file and renames, so that a failure leaves the old one whole. The new file's data is on the disk
/// before it takes the name, and the name is on the disk when this returns true, so that a power cut leaves either
/// file whole. Creates missing folders, and logs why it failed. False also in the rare case that the new file took the
/// name but its folder could not be synced.
bool writeFile(const QString& path, const QByteArray& contents, FileAccess access = FileAccess::Usual);

/// These replace the destination in the same careful and lasting way.
bool copyFile(const QString& from, const QString& to);
bool moveFile(const QString& from, const QString& to);

/// How takeFreeName() went.
enum class Naming {
    Named,   ///< the file has the name
    Taken,   ///< another file has the name already
    Failed,  ///< anything else, across two disks included
};
/// Gives the file at `from` the name `to` in one step, never over another file and never by a copy, which would put an
/// unsynced file under the name bit by bit. Where the file system cannot rename so, the file is linked to the name and
/// then loses the old one; should that unlink fail, it is Named all the same, with both names, which is logged: a
/// caller must then not take what is left at `from` for a file of its own.
Naming takeFreeName(const QString& from, const QString& to);

/// Makes what was written to the file last through a power cut, as it must before the file takes a name that a
/// reader trusts. Logs why it failed.
bool syncFile(const QString& path);
/// The same for an open file, after writing out what it buffers.
bool syncFile(QFileDevice& file);
/// Makes the names that files took or lost in the folder last through a power cut, as they must once a file has
/// taken its name and before anything records that it has. Logs why it failed.
bool syncFolder(const QString& path);

/// Removes a file, or a folder with all that is in it. True when it is gone, also if it never existed.
bool removePath(const QString& path);

/// Makes the folder and those missing above it, each of which has its name on the disk in the folder above before this
/// returns true, so that a file that then takes a name inside it is not lost with the folder in a power cut. True also
/// when it was there already; false, logged, where it cannot be made or a name that it made cannot be synced.
bool makeFolder(const QString& path);
bool fileExists(const QString& path);
/// 0 for a missing file.
qint64 fileSize(const QString& path);

}  // namespace base
