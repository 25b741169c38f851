#include "platform/base/Scheduler.h"

#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace base {

Scheduler& Scheduler::instance() {
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

Scheduler::Ticket Scheduler::add(double due, Call call) {
    std::unique_lock lock(mutex_);
    const Ticket ticket{due, ++serial_};
    calls_.emplace(ticket, std::move(call));
    const bool first = calls_.begin()->first == ticket;
    lock.unlock();
    if (first)
        rearm();
    return ticket;
}

// A cancelled call is destroyed outside the lock, since what it holds may cancel others as it goes.
void Scheduler::cancel(const Ticket& ticket) {
    std::unique_lock lock(mutex_);
    const auto cancelled = calls_.extract(ticket);
    lock.unlock();
}

void Scheduler::cancelIf(const std::function<bool(const Call&)>& matches) {
    std::map<Ticket, Call> cancelled;
    const std::scoped_lock lock(mutex_);
    for (auto call = calls_.begin(); call != calls_.end();) {
        if (const auto current = call++; matches(current->second))
            cancelled.insert(calls_.extract(current));
    }
}

bool Scheduler::isPending(const Ticket& ticket) const {
    const std::scoped_lock lock(mutex_);
    return calls_.contains(ticket);
}

std::optional<double> Scheduler::nextDue() const {
    const std::scoped_lock lock(mutex_);
    return calls_.empty() ? std::nullopt : std::optional(calls_.begin()->first.first);
}

void Scheduler::fireDue() {
    const double limit = now() + kTolerance;
    std::unique_lock lock(mutex_);
    const quint64 newest = serial_;
    while (!calls_.empty() && calls_.begin()->first.first <= limit && calls_.begin()->first.second <= newest) {
        {
            const auto node = calls_.extract(calls_.begin());
            lock.unlock();
            tied(node.mapped().owner, std::cref(node.mapped().function))();
        }
        lock.lock();
    }
    lock.unlock();
    rearm();
}

void Scheduler::rearm() {
    if (!QCoreApplication::instance())
        return;
    if (!isMainThread()) {
        post([this] { rearm(); });
        return;
    }
    if (!wakeUp_) {
        wakeUp_ = new QTimer(QCoreApplication::instance());
        wakeUp_->setSingleShot(true);
        wakeUp_->setTimerType(Qt::PreciseTimer);
        QObject::connect(wakeUp_, &QTimer::timeout, [this] { fireDue(); });
        QObject::connect(wakeUp_, &QObject::destroyed, [this] { wakeUp_ = nullptr; });
    }
    constexpr double kLongestWait = 86400;
    const auto due = nextDue();
    const double wait = due ? *due - kTolerance - now() : 0;
    if (!due || (wait > 0 && ManualClock::isInstalled()))
        wakeUp_->stop();
    else
        wakeUp_->start(static_cast<int>(std::ceil(std::clamp(wait, 0.0, kLongestWait) * 1000)));
}

}  // namespace base
