#pragma once

#include <QHash>
#include <QStringList>

namespace fuzz {

/// Hears what happens to files and folders that the code under test must never touch: a file that is opened,
/// changed or removed, and a folder in which anything is added or removed. Linux only.
class FileWatch {
public:
    FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    ~FileWatch();

    void watchFile(const QString& path);
    void watchFolder(const QString& path);

    /// What happened since the last call, a line each, such as "opened /home/secret".
    QStringList takeEvents();

private:
    int descriptor_;
    /// By watch descriptor.
    QHash<int, QString> paths_;
};

}  // namespace fuzz
