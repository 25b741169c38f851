#include "platform/base/Object.h"

#include <mutex>

namespace base {

struct detail::Anchor {
    std::mutex mutex;
    Object* object = nullptr;
};

std::shared_ptr<Object> detail::lockAnchor(Anchor& anchor) {
    const std::scoped_lock lock(anchor.mutex);
    if (!anchor.object)
        return nullptr;
    const std::weak_ptr<Object> holder = anchor.object->weak_from_this();
    const std::weak_ptr<Object> nobody;
    const bool everShared = holder.owner_before(nobody) || nobody.owner_before(holder);
    return everShared ? holder.lock() : std::shared_ptr<Object>(std::shared_ptr<Object>(), anchor.object);
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()) {
    anchor_->object = this;
}

Object::~Object() {
    const std::scoped_lock lock(anchor_->mutex);
    anchor_->object = nullptr;
}

}  // namespace base
