#include "common/RVEventMgr.h"

void RVEventMgr::Register(base::Owner target, Callback callback, const QString& event, base::Owner sender) {
    if (instance().record({target, event, sender}))
        base::notifications().addObserver(std::move(target), event, std::move(callback), std::move(sender));
}

void RVEventMgr::Register(base::Owner target, std::function<void()> callback, const QString& event,
                          base::Owner sender) {
    Register(
        std::move(target), [callback = std::move(callback)](const base::Notification&) { callback(); }, event,
        std::move(sender));
}

void RVEventMgr::Unregister(const base::Owner& target) {
    RVEventMgr& bus = instance();
    {
        const std::scoped_lock lock(bus.mutex_);
        std::erase_if(bus.registrations_, [&](const Registration& each) { return each.target == target; });
    }
    base::notifications().removeObserver(target);
}

void RVEventMgr::FireEvent(base::Object* sender, const QString& event, const QVariantMap& moreData) {
    base::notifications().post(event, sender, moreData);
}

RVEventMgr& RVEventMgr::instance() {
    static RVEventMgr bus;
    return bus;
}

bool RVEventMgr::record(const Registration& registration) {
    // Outlives the lock: letting go of a target may run its destructor, which may unregister.
    std::vector<std::shared_ptr<const base::Object>> living;
    const std::scoped_lock lock(mutex_);
    std::erase_if(registrations_, [&](const Registration& each) { return !living.emplace_back(each.target.lock()); });
    if (std::ranges::find(registrations_, registration) != registrations_.end())
        return false;
    registrations_.push_back(registration);
    return true;
}
