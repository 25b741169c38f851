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

    /// The paths in the temporary folder that bear this class's extension and that no object of this run holds: what
    /// runs that were cut short left behind. A file that an object holds, such as an upload still being taken into the
    /// library, is never among them, whichever thread that object lives on.
    static QStringList leftovers();

private:
    QString path_;
};

}  // namespace transfer
