#pragma once

#include "platform/base/Object.h"

#include <QVariant>

namespace camera {

/// A member through which its owner hears notifications that are posted on any thread. The handlers run on a later
/// turn of the main loop, and the posting thread never holds the owner, so it cannot become the one to destroy it.
class MainThreadObserver {
public:
    explicit MainThreadObserver(base::Owner owner) : owner_(std::move(owner)) {}

    void observe(const QString& name, std::function<void(const QVariantMap& userInfo)> handler);

private:
    base::Owner owner_;
    base::Object subscriber_;
};

}  // namespace camera
