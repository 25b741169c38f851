#include "support/SettingsFiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace test {
namespace {

void append(const QString& fileName, const QString& section, const QString& key, const QString& value) {
    const QDir folder(qEnvironmentVariable("XDG_CONFIG_HOME") + "/glimmora");
    folder.mkpath(".");
    QFile file(folder.filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QStringLiteral("[%1]\n%2=%3\n").arg(section, key, value).toUtf8());
}

}  // namespace

void setDeviceValue(const QString& section, const QString& key, const QString& value) {
    append("device.ini", section, key, value);
}

void setServiceValue(const QString& section, const QString& key, const QString& value) {
    append("services.ini", section, key, value);
}

}  // namespace test
