#include "screens/share/Tasks.h"

#include "platform/base/Dispatch.h"

namespace share {

void runAlone(std::shared_ptr<RVKShareTask> task, Weak<RVKShareServiceDelegate> listener) {
    RVKShareService& service = RVKShareService::shareService();
    service.cleanTasks();
    service.setDelegate(std::move(listener));
    service.setServiceEnabled(true);
    service.addTask(std::move(task));
    service.doTask();
}

void postDoTask() {
    base::post([] { RVKShareService::shareService().doTask(); });
}

}  // namespace share
