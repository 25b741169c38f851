#pragma once

#include "platform/base/Object.h"
#include "platform/device/Location.h"

/// Each is called on the main thread, on a later turn of the loop than start().
class RVAccurateLocationDelegate {
public:
    virtual void didBegginLoaction() {}
    virtual void didUpdateLocation(const device::Location& /*location*/) {}
    virtual void didGetAddress(const QString& /*address*/) {}
    virtual void didFailToGetAddress() {}
    virtual void didFailToLocateUser() {}

protected:
    ~RVAccurateLocationDelegate() = default;
};

/// Finds the position and its address for a message that is being shared. Main thread.
class RVAccurateLocation : public base::Object {
public:
    static RVAccurateLocation& instance();

    void setDelegate(Weak<RVAccurateLocationDelegate> delegate) { delegate_ = std::move(delegate); }
    bool locationServiceEnabled() const;

    /// Begins afresh.
    void start();
    /// The address of a position that has been reported still follows.
    void stop();

private:
    void locate();
    void lookUpAddress();

    Weak<RVAccurateLocationDelegate> delegate_;
};
