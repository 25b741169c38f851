#pragma once

#include <QString>

namespace test {

/// What exiftool's validation finds wrong with a picture file, one warning a line: empty for a sound file.
QString validationWarnings(const QString& path);
/// The same of the picture alone, whatever its file would be named.
QString validationWarningsOfData(const QByteArray& picture);

}  // namespace test
