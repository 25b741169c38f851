#include "screens/camera/MainThreadObserver.h"

#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"

namespace camera {

void MainThreadObserver::observe(const QString& name, std::function<void(const QVariantMap&)> handler) {
    base::notifications().addObserver(
        &subscriber_, name, [owner = owner_, handler = std::move(handler)](const base::Notification& notification) {
            base::post(owner, [handler, userInfo = notification.userInfo] { handler(userInfo); });
        });
}

}  // namespace camera
