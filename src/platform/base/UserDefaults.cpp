#include "platform/base/UserDefaults.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Localization.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"

#include <QLocale>
#include <QUrl>

namespace base {
namespace {

const QString kApplicationDomain = QStringLiteral("Glimmora");

QString fileOf(const QString& domain) {
    return libraryPath("Preferences/" + QString::fromLatin1(QUrl::toPercentEncoding(domain)) + ".plist");
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults& defaults = *new UserDefaults;
    return defaults;
}

UserDefaults::UserDefaults() : registered_{{"AppleLanguages", languageTags(QLocale::system().uiLanguages())}} {}

QVariant UserDefaults::value(const QString& key) const {
    const std::scoped_lock lock(mutex_);
    return domain(kApplicationDomain).value(key, registered_.value(key));
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
    const std::scoped_lock lock(mutex_);
    if (value.isValid())
        domain(kApplicationDomain).insert(key, value);
    else
        domain(kApplicationDomain).remove(key);
    markChanged(kApplicationDomain);
}

void UserDefaults::registerDefaults(const QVariantMap& values) {
    const std::scoped_lock lock(mutex_);
    registered_.insert(values);
}

QVariantMap UserDefaults::persistentDomain(const QString& name) const {
    const std::scoped_lock lock(mutex_);
    return domain(name);
}

void UserDefaults::setPersistentDomain(const QString& name, const QVariantMap& values) {
    const std::scoped_lock lock(mutex_);
    domains_[name] = values;
    markChanged(name);
}

bool UserDefaults::synchronize() {
    const std::scoped_lock lock(mutex_);
    writePending_ = false;
    std::erase_if(changed_, [this](const QString& name) {
        const QVariantMap& values = domain(name);
        return values.isEmpty() ? removePath(fileOf(name)) : writePlist(fileOf(name), values, PlistFormat::Binary);
    });
    return changed_.empty();
}

QVariantMap& UserDefaults::domain(const QString& name) const {
    const auto [entry, isNew] = domains_.try_emplace(name);
    if (isNew)
        entry->second = readPlist(fileOf(name)).toMap();
    return entry->second;
}

void UserDefaults::markChanged(const QString& name) {
    changed_.insert(name);
    if (!std::exchange(writePending_, true))
        post(this, [this] { synchronize(); });
}

}  // namespace base
