#pragma once

#include "platform/base/NotificationCenter.h"

/// The event bus: the notification centre, with each (target, event, sender) registered at most once. Any thread.
class RVEventMgr {
public:
    using Callback = base::NotificationCenter::Handler;

    /// The callback runs on the thread that fires the event. Without a sender, every sender is heard.
    static void Register(base::Owner target, Callback callback, const QString& event, base::Owner sender = {});
    static void Register(base::Owner target, std::function<void()> callback, const QString& event,
                         base::Owner sender = {});

    /// Ends all the target's observations. A target that is being destroyed need not call it.
    static void Unregister(const base::Owner& target);

    /// Returns when all callbacks have run.
    static void FireEvent(base::Object* sender, const QString& event, const QVariantMap& moreData = {});

private:
    struct Registration {
        base::Owner target;
        QString event;
        base::Owner sender;

        bool operator==(const Registration&) const = default;
    };

    static RVEventMgr& instance();
    /// False when it is there already.
    bool record(const Registration& registration);

    std::mutex mutex_;
    std::vector<Registration> registrations_;
};
