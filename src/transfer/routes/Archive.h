#pragma once

#include <QStringList>

#include <functional>

namespace transfer {

/// Streams files into a new zip file, each under its last path component; a missing one gives an empty entry.
/// `goOn` is asked before each file. False, with nothing left at `path`, unless the archive is complete. Any thread.
[[nodiscard]] bool writeArchive(const QString& path, const QStringList& files, const std::function<bool()>& goOn);

}  // namespace transfer
