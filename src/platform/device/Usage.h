#pragma once

#include <QString>
#include <QVariantMap>

namespace device {

/// Appends the event to the usage log as a line of JSON. The log never leaves the machine. Any thread.
void logEvent(const QString& name, const QVariantMap& attributes = {});

/// A log that has outgrown this is moved aside, over the one moved aside before.
inline constexpr qint64 kUsageLogLimit = 256 * 1024;

QString usageLogPath();

}  // namespace device
