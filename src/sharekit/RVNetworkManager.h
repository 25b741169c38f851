#pragma once

#include "platform/base/Object.h"
#include "platform/net/Reachability.h"

class RVReachabilityDelegate {
public:
    virtual ~RVReachabilityDelegate() = default;
    virtual void netWorkStatusDidChange(net::NetworkStatus) {}
};

/// Knows what kind of connection the device has. The share service starts it.
class RVNetworkManager {
public:
    static RVNetworkManager& manager();

    /// False when changes cannot be followed.
    bool startListenNetwork();
    /// Also forgets the status and the delegate.
    void stopListenNetwork();

    /// Not reachable until the first report, which comes soon after the start.
    net::NetworkStatus currentNetworkStatus() const { return status_; }
    void setDelegate(Weak<RVReachabilityDelegate> delegate) { delegate_ = std::move(delegate); }

    void reachabilityChanged(net::NetworkStatus status);

private:
    RVNetworkManager();

    std::unique_ptr<net::Reachability> listener_;
    net::NetworkStatus status_ = net::NetworkStatus::NotReachable;
    Weak<RVReachabilityDelegate> delegate_;
};
