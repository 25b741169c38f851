#pragma once

#include "platform/base/Text.h"

namespace base {

/// These take the patterns of format(). Progress is shown only with QT_LOGGING_RULES="glimmora.info=true".
/// qCritical() is kept for faults of the program itself, and fails the test that reaches it.
void logInfo(const QString& message);
void logWarning(const QString& message);

template <typename First, typename... Rest>
void logInfo(const QString& pattern, const First& first, const Rest&... rest) {
    logInfo(format(pattern, first, rest...));
}

template <typename First, typename... Rest>
void logWarning(const QString& pattern, const First& first, const Rest&... rest) {
    logWarning(format(pattern, first, rest...));
}

}  // namespace base
