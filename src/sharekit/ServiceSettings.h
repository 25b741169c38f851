#pragma once

#include <QString>

namespace sharekit {

/// A path on one of a network's hosts. `host` is a key of its section: "api", "login" or "upload".
struct Endpoint {
    QString host;
    QString path;
};

/// One network's section of services.ini.
class ServiceSettings {
public:
    explicit ServiceSettings(QString section) : section_(std::move(section)) {}

    QString text(const QString& key) const;
    /// Over TLS unless the setting names another scheme. Empty when the host is not set.
    QString address(const Endpoint& endpoint) const;

private:
    QString section_;
};

}  // namespace sharekit
