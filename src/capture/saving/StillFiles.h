#pragma once

#include <QByteArray>
#include <QVariantMap>

namespace capture {

/// A path in the save queue's folder, relative to the Library folder, that no other still has.
QString newStillPath();

/// The snapshot that saves a still as it is, under its own name, for when nothing else is known of its shot.
QVariantMap plainSnapshot(const QString& stillPath);

/// Writes a picture file and answers whether it is there. A background thread gives the disk a moment first.
bool writeAndConfirm(const QString& path, const QByteArray& contents);

}  // namespace capture
