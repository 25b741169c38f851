#include "sharekit/ServiceSettings.h"

#include "platform/device/SettingsFile.h"

namespace sharekit {

QString ServiceSettings::text(const QString& key) const {
    return device::services().text(section_, key);
}

QString ServiceSettings::address(const Endpoint& endpoint) const {
    QString base = text(endpoint.host);
    if (base.isEmpty())
        return {};
    if (base.endsWith('/'))
        base.chop(1);
    return (base.contains("://") ? base : "https://" + base) + endpoint.path;
}

}  // namespace sharekit
