#include "sharekit/RVNetworkManager.h"

#include "platform/device/SettingsFile.h"

#include <QCoreApplication>

RVNetworkManager& RVNetworkManager::manager() {
    static RVNetworkManager manager;
    return manager;
}

RVNetworkManager::RVNetworkManager() {
    // The listener belongs to the event loop and must not outlive it.
    qAddPostRoutine([] { manager().stopListenNetwork(); });
}

bool RVNetworkManager::startListenNetwork() {
    listener_ = std::make_unique<net::Reachability>(device::services().text("reachability", "host"),
                                                    [this](net::NetworkStatus status) { reachabilityChanged(status); });
    return listener_->start();
}

void RVNetworkManager::stopListenNetwork() {
    listener_.reset();
    status_ = net::NetworkStatus::NotReachable;
    delegate_ = nullptr;
}

void RVNetworkManager::reachabilityChanged(net::NetworkStatus status) {
    status_ = status;
    delegate_.notify(&RVReachabilityDelegate::netWorkStatusDidChange, status);
}
