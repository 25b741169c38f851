#include "platform/device/Usage.h"

#include "platform/base/Clock.h"
#include "platform/base/Paths.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

namespace device {

void logEvent(const QString& name, const QVariantMap& attributes) {
    const QJsonObject event{{"time", base::currentDate().toString(Qt::ISODate)},
                            {"event", name},
                            {"attributes", QJsonObject::fromVariantMap(attributes)}};

    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const QFileInfo log(usageLogPath());
    log.dir().mkpath(".");
    if (log.size() > kUsageLogLimit) {
        const QString older = log.filePath() + ".1";
        QFile::remove(older);
        QFile::rename(log.filePath(), older);
    }
    if (QFile file(log.filePath()); file.open(QIODevice::Append))
        file.write(QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n');
}

QString usageLogPath() {
    return base::libraryPath("Logs/usage.log");
}

}  // namespace device
