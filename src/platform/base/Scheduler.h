#pragma once

#include "platform/base/Object.h"

#include <QString>

#include <map>
#include <mutex>
#include <optional>

class QTimer;

namespace base {

/// The one list of calls waiting for their time, behind Timer and performAfter(). Calls run on the main thread; any
/// thread may add and cancel them.
class Scheduler {
public:
    /// Sums of intervals are inexact, so a call counts as due this much early.
    static constexpr double kTolerance = 1e-6;

    /// Orders calls by time, and those of one moment by arrival.
    using Ticket = std::pair<double, quint64>;

    struct Call {
        Owner owner;
        QString key;
        std::function<void()> function;
    };

    static Scheduler& instance();

    Ticket add(double due, Call call);
    void cancel(const Ticket& ticket);
    void cancelIf(const std::function<bool(const Call&)>& matches);
    bool isPending(const Ticket& ticket) const;

    std::optional<double> nextDue() const;
    /// Runs what is due, but nothing that those calls add.
    void fireDue();
    /// Asks the event loop to wake for the first call.
    void rearm();

private:
    mutable std::mutex mutex_;
    std::map<Ticket, Call> calls_;
    quint64 serial_ = 0;
    QTimer* wakeUp_ = nullptr;
};

}  // namespace base
