#include "platform/base/Clock.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Scheduler.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace base {
namespace {

std::atomic<bool> manual = false;
std::atomic<double> manualTime = 0;
/// How far manual clocks have put our time ahead of the system's.
std::atomic<double> lead = 0;

double systemTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double now() {
    return manual ? manualTime.load() : systemTime() + lead;
}

QDateTime currentDate() {
    const double ahead = manual ? manualTime - systemTime() : lead.load();
    return QDateTime::currentDateTime().addMSecs(qRound64(ahead * 1000));
}

void sleepFor(double seconds) {
    if (!manual)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

ManualClock::ManualClock() {
    manualTime = now();
    manual = true;
}

ManualClock::~ManualClock() {
    lead = manualTime - systemTime();
    manual = false;
    Scheduler::instance().rearm();
}

void ManualClock::advance(double seconds) {
    Scheduler& scheduler = Scheduler::instance();
    const double end = manualTime + seconds;
    turnMainLoop();
    for (auto due = scheduler.nextDue(); due && *due <= end + Scheduler::kTolerance; due = scheduler.nextDue()) {
        manualTime = std::max(manualTime.load(), *due);
        scheduler.fireDue();
        turnMainLoop();
    }
    manualTime = std::max(manualTime.load(), end);
}

bool ManualClock::isInstalled() {
    return manual;
}

}  // namespace base
