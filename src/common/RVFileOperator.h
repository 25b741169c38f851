#pragma once

#include "platform/base/Files.h"

#include <QDir>

namespace RVFileOperator {

/// Removes the file, or the folder with all that is in it. A missing one is no error.
inline void removeFileWithPath(const QString& path) {
    base::removePath(path);
}

/// Makes the folder, but not missing parents. A failure is not reported.
inline void createDirectories(const QString& path) {
    QDir().mkdir(path);
}

}  // namespace RVFileOperator
