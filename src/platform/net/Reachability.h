#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace net {

/// A cable counts as Wi-Fi.
enum class NetworkStatus { NotReachable = 0, WiFi = 1, MobileData = 2 };

/// Watches whether there is a route to a host, and over what kind of link. Nothing is sent to the host.
class Reachability {
public:
    /// Without a host, any link to the outside counts. `changed` hears the status soon after start(), and then of
    /// every change, on the main thread.
    Reachability(QString host, std::function<void(NetworkStatus)> changed);
    ~Reachability();

    /// False when the system will not tell of changes; the first status is still reported.
    bool start();

private:
    void probe();
    void report(NetworkStatus status);

    QString host_;
    std::function<void(NetworkStatus)> changed_;
    std::optional<NetworkStatus> status_;
    int probes_ = 0;
    std::unique_ptr<QSocketNotifier> routeChanges_;
};

/// The first IPv4 address of a host in dotted form, or nothing. Waits for the resolver.
QString firstIPv4Address(const QString& host);

}  // namespace net
