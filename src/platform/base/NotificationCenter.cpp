#include "platform/base/NotificationCenter.h"

#include "platform/base/Dispatch.h"

#include <atomic>

namespace base {

struct NotificationCenter::Entry {
    Entry(Owner observer, Owner sender, Handler handler)
        : observer(std::move(observer)), sender(std::move(sender)), handler(std::move(handler)) {}

    Owner observer;
    Owner sender;
    Handler handler;
    std::atomic<bool> removed = false;
};

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter& center = *new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(Owner observer, const QString& name, Handler handler, Owner sender) {
    // Declared before the lock, so that whatever these release is destroyed outside it.
    std::vector<std::shared_ptr<Entry>> dead;
    std::vector<std::shared_ptr<const Object>> living;
    const std::scoped_lock lock(mutex_);
    auto& entries = entries_[name];
    std::erase_if(entries, [&](const auto& entry) {
        if (!entry->observer.wasSet() || living.emplace_back(entry->observer.lock()))
            return false;
        dead.push_back(entry);
        return true;
    });
    entries.push_back(std::make_shared<Entry>(std::move(observer), std::move(sender), std::move(handler)));
}

void NotificationCenter::addObserver(Owner observer, const QString& name, std::function<void()> handler, Owner sender) {
    addObserver(
        std::move(observer), name, [handler = std::move(handler)](const Notification&) { handler(); },
        std::move(sender));
}

void NotificationCenter::removeObserver(const Owner& observer, const QString& name, const Owner& sender) {
    std::vector<std::shared_ptr<Entry>> removed;
    const std::scoped_lock lock(mutex_);
    for (auto& [heard, entries] : entries_) {
        if (!name.isEmpty() && heard != name)
            continue;
        std::erase_if(entries, [&](const auto& entry) {
            if (entry->observer != observer || (sender.wasSet() && entry->sender != sender))
                return false;
            entry->removed = true;
            removed.push_back(entry);
            return true;
        });
    }
}

void NotificationCenter::post(const QString& name, Object* sender, const QVariantMap& userInfo) {
    std::unique_lock lock(mutex_);
    const auto entries = entries_[name];
    lock.unlock();

    const auto senderAlive = retained(sender);
    const Owner from = sender;
    const Notification notification{name, sender, userInfo};
    for (const auto& entry : entries) {
        if (entry->removed || (entry->sender.wasSet() && entry->sender != from))
            continue;
        auto observer = entry->observer.lock();
        if (observer || !entry->observer.wasSet())
            entry->handler(notification);
        // This may have become the last reference, and a view must not be destroyed on another thread.
        if (observer && !isMainThread())
            base::post([released = std::move(observer)] {});
    }
}

}  // namespace base
