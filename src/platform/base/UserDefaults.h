#pragma once

#include "platform/base/Object.h"

#include <QVariant>

#include <map>
#include <mutex>
#include <set>

namespace base {

/// Small persistent settings: property-list values by key, kept in Library/Preferences. Changes reach the disk on the
/// next turn of the loop, or at synchronize(). A damaged file reads as empty. Any thread.
class UserDefaults : public Object {
public:
    static UserDefaults& standard();

    /// Reads what is on the disk now. The application itself uses standard().
    UserDefaults();

    QVariant value(const QString& key) const;
    bool contains(const QString& key) const { return value(key).isValid(); }
    /// "Nothing" removes the key.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key) { setValue(key, {}); }

    /// Values for keys that are not set. They are never written.
    void registerDefaults(const QVariantMap& values);

    /// Other sets of settings, each in a file of its own. An empty one has no file.
    QVariantMap persistentDomain(const QString& name) const;
    void setPersistentDomain(const QString& name, const QVariantMap& values);
    void removePersistentDomain(const QString& name) { setPersistentDomain(name, {}); }

    /// False when something could not be written; it is tried again the next time.
    bool synchronize();

private:
    QVariantMap& domain(const QString& name) const;
    void markChanged(const QString& name);

    mutable std::mutex mutex_;
    mutable std::map<QString, QVariantMap> domains_;
    std::set<QString> changed_;
    QVariantMap registered_;
    bool writePending_ = false;
};

}  // namespace base
