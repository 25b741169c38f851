#pragma once

#include <QString>

#include <mutex>
#include <optional>
#include <set>

namespace device {

/// An INI file in the user's configuration folder. Values are taken as they stand, commas and semicolons included;
/// of two values for one key the later holds. The file is read at each question, from any thread, and may be absent.
class SettingsFile {
public:
    explicit SettingsFile(QString fileName);

    QString path() const;

    /// Empty when the key is absent.
    QString text(const QString& section, const QString& key) const;

    /// A value that is no number of the range is reported and counts as absent.
    std::optional<double> number(const QString& section, const QString& key, double lowest, double highest) const;

    /// The value as an absolute path: "~/" is the user's home, and a relative path starts at this file's folder.
    QString filePath(const QString& section, const QString& key) const;

    /// Tells the user, once for each key, that its value is not `expected` ("a folder") and will not be used.
    void reportBadValue(const QString& section, const QString& key, const QString& expected) const;

private:
    void reportOnce(const QString& message) const;

    QString fileName_;
    mutable std::mutex mutex_;
    mutable std::set<QString> reported_;
};

/// device.ini, which describes the hardware.
const SettingsFile& deviceFile();

/// services.ini, which holds the hosts, application keys and addresses of online services.
const SettingsFile& services();

}  // namespace device
