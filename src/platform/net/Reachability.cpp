#include "platform/net/Reachability.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSocketNotifier>
#include <QUdpSocket>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {
namespace {

constexpr quint16 kProbePort = 443;

NetworkStatus kindOf(const QNetworkInterface& link) {
    const bool mobile = link.type() == QNetworkInterface::Ppp || link.name().startsWith("ww");
    return mobile ? NetworkStatus::MobileData : NetworkStatus::WiFi;
}

bool hasAddress(const QNetworkInterface& link, const std::function<bool(const QHostAddress&)>& wanted) {
    return std::ranges::any_of(link.addressEntries(), wanted, &QNetworkAddressEntry::ip);
}

NetworkStatus statusOfBestLink() {
    NetworkStatus status = NetworkStatus::NotReachable;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        const bool usable = link.flags().testFlag(QNetworkInterface::IsRunning) &&
                            hasAddress(link, [](const QHostAddress& address) { return address.isGlobal(); });
        if (usable && status != NetworkStatus::WiFi)
            status = kindOf(link);
    }
    return status;
}

/// Connecting a datagram socket makes the kernel choose a route, and sends nothing.
NetworkStatus statusOfRouteTo(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& address : addresses) {
        QUdpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(address, kProbePort);
        if (socket.state() != QAbstractSocket::ConnectedState)
            continue;
        for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
            if (hasAddress(link, [&](const QHostAddress& own) { return own.isEqual(socket.localAddress()); }))
                return kindOf(link);
        }
        return NetworkStatus::WiFi;
    }
    return NetworkStatus::NotReachable;
}

/// A socket on which the kernel tells of links, addresses and routes that come and go; -1 on failure.
int openRouteSocket() {
    const int descriptor = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    const sockaddr_nl groups{.nl_family = AF_NETLINK,
                             .nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_IFADDR |
                                          RTMGRP_IPV6_ROUTE | RTMGRP_LINK};
    if (descriptor >= 0 && bind(descriptor, reinterpret_cast<const sockaddr*>(&groups), sizeof groups) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

Reachability::Reachability(QString host, std::function<void(NetworkStatus)> changed)
    : host_(std::move(host)), changed_(std::move(changed)),
      routeChanges_(std::make_unique<QSocketNotifier>(QSocketNotifier::Read)) {
    QObject::connect(routeChanges_.get(), &QSocketNotifier::activated, [this](QSocketDescriptor descriptor) {
        while (recv(descriptor, nullptr, 0, MSG_TRUNC) > 0) {
        }
        probe();
    });
}

Reachability::~Reachability() {
    if (routeChanges_->isValid()) {
        routeChanges_->setEnabled(false);
        close(int(routeChanges_->socket()));
    }
}

bool Reachability::start() {
    if (!routeChanges_->isValid()) {
        routeChanges_->setSocket(openRouteSocket());
        routeChanges_->setEnabled(true);
    }
    QMetaObject::invokeMethod(
        routeChanges_.get(), [this] { probe(); }, Qt::QueuedConnection);
    return routeChanges_->isValid();
}

void Reachability::probe() {
    if (host_.isEmpty())
        return report(statusOfBestLink());
    if (const QHostAddress address(host_); !address.isNull())
        return report(statusOfRouteTo({address}));
    QHostInfo::lookupHost(host_, routeChanges_.get(), [this, number = ++probes_](const QHostInfo& found) {
        if (number == probes_)
            report(statusOfRouteTo(found.addresses()));
    });
}

void Reachability::report(NetworkStatus status) {
    if (std::exchange(status_, status) != status) {
        const auto changed = changed_;  // the receiver may destroy us
        changed(status);
    }
}

QString firstIPv4Address(const QString& host) {
    for (const QHostAddress& address : QHostInfo::fromName(host).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

}  // namespace net
