#pragma once

#include "platform/base/Object.h"

#include <QString>
#include <QVariant>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace base {

struct Notification {
    QString name;
    Object* sender = nullptr;
    /// Anything goes in with QVariant::fromValue(), a shared_ptr too.
    QVariantMap userInfo;
};

/// Named broadcasts. Observers are called before post() returns, on the posting thread, in the order in which they
/// were added. One that has gone is not called, so a destructor need not remove it. Any thread.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& instance();

    /// With a sender, only that sender's notifications are heard.
    void addObserver(Owner observer, const QString& name, Handler handler, Owner sender = {});
    void addObserver(Owner observer, const QString& name, std::function<void()> handler, Owner sender = {});

    /// An empty name or a null sender matches all.
    void removeObserver(const Owner& observer, const QString& name = {}, const Owner& sender = {});

    void post(const QString& name, Object* sender = nullptr, const QVariantMap& userInfo = {});

private:
    struct Entry;

    std::mutex mutex_;
    std::unordered_map<QString, std::vector<std::shared_ptr<Entry>>> entries_;
};

inline NotificationCenter& notifications() {
    return NotificationCenter::instance();
}

}  // namespace base
