#pragma once

#include <QStringList>

namespace transfer {

/// A fresh path in the temporary folder. Whatever lies there is removed with this object.
class TemporaryFile {
public:
    static constexpr QStringView kExtension = u".tmp";

    TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const QString& path() const { return path_; }

    /// The paths in the temporary folder that bear this class's extension. Those that no object of this run holds are
    /// what runs that were cut short left behind.
    static QStringList leftovers();

private:
    QString path_;
};

}  // namespace transfer
