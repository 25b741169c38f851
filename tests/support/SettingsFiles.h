#pragma once

#include <QString>

namespace test {

/// Sets a key of the test's device.ini. It holds at once.
void setDeviceValue(const QString& section, const QString& key, const QString& value);

/// The same for services.ini.
void setServiceValue(const QString& section, const QString& key, const QString& value);

}  // namespace test
