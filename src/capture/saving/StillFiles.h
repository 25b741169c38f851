#pragma once

#include <QByteArray>
#include <QString>

namespace capture {

/// A path in the save queue's folder, relative to the Library folder, that no other still has.
QString newStillPath();

/// Writes a picture file and answers whether it is there. A background thread gives the disk a moment first.
bool writeAndConfirm(const QString& path, const QByteArray& contents);

}  // namespace capture
