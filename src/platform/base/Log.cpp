#include "platform/base/Log.h"

#include <QLoggingCategory>

namespace base {
namespace {
Q_LOGGING_CATEGORY(category, "glimmora", QtWarningMsg)
}

void logInfo(const QString& message) {
    qCInfo(category).noquote() << message;
}

void logWarning(const QString& message) {
    qCWarning(category).noquote() << message;
}

}  // namespace base
