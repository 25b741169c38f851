#include "platform/base/Timer.h"

#include "platform/base/Clock.h"
#include "platform/base/Scheduler.h"

#include <cmath>

namespace base {
namespace {

/// Marks the calls of timers, which cancelPerforms() leaves alone.
constexpr QStringView kTimerKey = u"base::Timer";
constexpr double kShortestInterval = 0.001;

double dueAfter(double seconds) {
    return now() + (seconds > 0 ? seconds : 0);
}

}  // namespace

Timer::Timer(Owner owner) : owner_(std::move(owner)) {}

Timer::~Timer() {
    stop();
}

void Timer::start(double seconds, std::function<void()> callback) {
    stop();
    ticket_ = Scheduler::instance().add(dueAfter(seconds), {owner_, kTimerKey.toString(), std::move(callback)});
}

void Timer::startRepeating(double seconds, std::function<void()> callback) {
    stop();
    const double interval = std::max(kShortestInterval, seconds);
    scheduleTick(now() + interval, interval, std::make_shared<std::function<void()>>(std::move(callback)));
}

void Timer::scheduleTick(double due, double interval, std::shared_ptr<std::function<void()>> callback) {
    const auto tick = [=, this] {
        const double missed = std::max(0.0, std::floor((now() - due) / interval));
        scheduleTick(due + (missed + 1) * interval, interval, callback);
        (*callback)();
    };
    ticket_ = Scheduler::instance().add(due, {owner_, kTimerKey.toString(), tick});
}

void Timer::stop() {
    if (const auto ticket = std::exchange(ticket_, std::nullopt))
        Scheduler::instance().cancel(*ticket);
}

bool Timer::isActive() const {
    return ticket_ && Scheduler::instance().isPending(*ticket_);
}

void performAfter(Owner owner, double seconds, std::function<void()> callback) {
    performAfter(std::move(owner), {}, seconds, std::move(callback));
}

void performAfter(Owner owner, const QString& key, double seconds, std::function<void()> callback) {
    Scheduler::instance().add(dueAfter(seconds), {std::move(owner), key, std::move(callback)});
}

void cancelPerforms(const Owner& owner) {
    Scheduler::instance().cancelIf([&](const auto& call) { return call.owner == owner && call.key != kTimerKey; });
}

void cancelPerforms(const Owner& owner, const QString& key) {
    Scheduler::instance().cancelIf([&](const auto& call) { return call.owner == owner && call.key == key; });
}

}  // namespace base
