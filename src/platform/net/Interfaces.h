#pragma once

#include <QString>

#include <vector>

namespace net {

/// One IPv4 address of a network interface.
struct Interface {
    QString name;
    QString address;  ///< In dotted form.
    bool isLoopback = false;
};

/// The interfaces that are up, in the system's order. The one that stands for Wi-Fi is called "en0": the device
/// file's address, else the first that is not loopback.
std::vector<Interface> interfaces();

/// The one address that the device file says to listen on; empty for all of them.
QString listeningAddress();

}  // namespace net
