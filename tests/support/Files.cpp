#include "support/Files.h"

#include <QFile>
#include <QFileInfo>

namespace test {

bool changeUnnoticed(const QString& path, QByteArray bytes) {
    const QFileInfo before(path);
    if (bytes.size() > before.size())
        return false;
    bytes.resize(before.size(), '\0');
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
           file.setFileTime(before.lastModified(), QFileDevice::FileModificationTime);
}

}  // namespace test
