#pragma once

#include <QString>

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

private:
    QString path_;
};

}  // namespace transfer
