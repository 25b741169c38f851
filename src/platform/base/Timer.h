#pragma once

#include "platform/base/Object.h"

#include <QString>

#include <optional>

namespace base {

/// Calls a function on the main thread after an interval, once or again and again. It stops when it is destroyed,
/// which its own callback may do. As a member, `base::Timer timer_{this};` keeps the object alive through each call.
class Timer {
public:
    explicit Timer(Owner owner = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Starting replaces whatever was running.
    void start(double seconds, std::function<void()> callback);
    /// Keeps to its beat; ticks that a busy main thread missed are skipped.
    void startRepeating(double seconds, std::function<void()> callback);
    void stop();
    bool isActive() const;

private:
    void scheduleTick(double due, double interval, std::shared_ptr<std::function<void()>> callback);

    Owner owner_;
    std::optional<std::pair<double, quint64>> ticket_;
};

/// Calls a function on the main thread after a delay, unless its owner has gone by then. A call that must happen
/// regardless captures `retained(this)`. Any thread.
void performAfter(Owner owner, double seconds, std::function<void()> callback);
/// The same, under a key by which it can be cancelled.
void performAfter(Owner owner, const QString& key, double seconds, std::function<void()> callback);

void cancelPerforms(const Owner& owner);
void cancelPerforms(const Owner& owner, const QString& key);

}  // namespace base
