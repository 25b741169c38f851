#include "platform/device/SettingsFile.h"

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

#include <QDir>

namespace device {

SettingsFile::SettingsFile(QString fileName) : fileName_(std::move(fileName)) {}

QString SettingsFile::path() const {
    return base::configPath(fileName_);
}

// QSettings would split keys and addresses at their commas and cut them at their semicolons.
QString SettingsFile::text(const QString& section, const QString& key) const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            reportOnce(QStringLiteral("can't be read; using the defaults"));
        return {};
    }

    QString currentSection;
    QString value;
    int lineNumber = 0;
    int firstBadLine = 0;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split('\n')) {
        ++lineNumber;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            currentSection = line.sliced(1).chopped(1).trimmed();
        else if (!line.contains('='))
            firstBadLine = firstBadLine ? firstBadLine : lineNumber;
        else if (currentSection == section && line.section('=', 0, 0).trimmed() == key)
            value = line.section('=', 1).trimmed();
    }
    // The first is named, so that a file that is no INI file at all gives one message and not one for each line.
    if (firstBadLine)
        reportOnce(QStringLiteral("line %1 is neither [section] nor key=value; ignoring such lines").arg(firstBadLine));
    return value;
}

std::optional<double> SettingsFile::number(const QString& section, const QString& key, double lowest,
                                           double highest) const {
    const QString value = text(section, key);
    if (value.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber && number >= lowest && number <= highest)
        return number;
    reportBadValue(section, key, QStringLiteral("a number from %1 to %2").arg(lowest).arg(highest));
    return std::nullopt;
}

QString SettingsFile::filePath(const QString& section, const QString& key) const {
    QString value = text(section, key);
    if (value.isEmpty())
        return {};
    if (value == "~" || value.startsWith("~/"))
        value.replace(0, 1, QDir::homePath());
    return QDir::cleanPath(QFileInfo(path()).dir().absoluteFilePath(value));
}

void SettingsFile::reportBadValue(const QString& section, const QString& key, const QString& expected) const {
    reportOnce(QStringLiteral("[%1] %2 is not %3; using the default").arg(section, key, expected));
}

void SettingsFile::reportOnce(const QString& message) const {
    const std::scoped_lock lock(mutex_);
    if (reported_.insert(message).second)
        base::logWarning("%@: %@", path(), message);
}

const SettingsFile& deviceFile() {
    static const SettingsFile file(QStringLiteral("device.ini"));
    return file;
}

const SettingsFile& services() {
    static const SettingsFile file(QStringLiteral("services.ini"));
    return file;
}

}  // namespace device
