#include "platform/net/Interfaces.h"

#include "platform/device/SettingsFile.h"

#include <QNetworkInterface>

namespace net {

std::vector<Interface> interfaces() {
    const QString wifiName = "en0";
    if (const QString address = listeningAddress(); !address.isEmpty())
        return {{wifiName, address}};

    std::vector<Interface> found;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : link.addressEntries()) {
            if (link.flags().testFlag(QNetworkInterface::IsRunning) &&
                entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                found.push_back({link.name(), entry.ip().toString(), entry.ip().isLoopback()});
        }
    }
    if (const auto wifi = std::ranges::find(found, false, &Interface::isLoopback); wifi != found.end())
        wifi->name = wifiName;
    return found;
}

QString listeningAddress() {
    const QString text = device::deviceFile().text("network", "address");
    if (text.isEmpty())
        return {};
    const QHostAddress address(text);
    if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress::AnyIPv4)
        return address.toString();
    device::deviceFile().reportBadValue("network", "address", "an IPv4 address");
    return {};
}

}  // namespace net
