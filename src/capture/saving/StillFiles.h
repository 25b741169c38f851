#pragma once

#include <QByteArray>
#include <QVariantMap>

namespace capture {

/// A path in the save queue's folder, relative to the Library folder, that no other still has.
QString newStillPath();

/// The queue keeps some stills that it will not save, as when the run broke off and no whole photo holds them. It
/// renames them so, because every other still in its folder is a photo that is still to be saved.
QString setAsidePath(const QString& stillPath);
/// Gives each still its set-aside name, unless it has that name already.
void setStillsAside(const QStringList& stillPaths);
/// Deletes each still under either name, and answers whether all are gone.
bool deleteStills(const QStringList& stillPaths);
bool isAnyStillLeft(const QStringList& stillPaths);

/// The snapshot that saves a still as it is, under its own name, for when nothing else is known of its shot.
QVariantMap plainSnapshot(const QString& stillPath);

/// Writes a picture file and answers whether it is there. A background thread gives the disk a moment first.
bool writeAndConfirm(const QString& path, const QByteArray& contents);
/// The same for a file of the library: written whole at `partialPath`, which is the writer's alone on the same disk,
/// and synced; then it takes its name, never in place of a file that has it, and the name is synced in its folder.
/// A partial file that is not named is removed, and so is the file where its name cannot be synced: false always
/// leaves nothing.
bool writeAndConfirm(const QString& path, const QString& partialPath, const QByteArray& contents);

}  // namespace capture
