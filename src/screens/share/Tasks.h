#pragma once

#include "sharekit/RVKShareService.h"

namespace share {

/// Drops whatever the share service has queued and starts this task, with `listener` as the service's delegate.
void runAlone(std::shared_ptr<RVKShareTask> task, Weak<RVKShareServiceDelegate> listener);

/// Has the queue move on at the next turn of the loop.
void postDoTask();

}  // namespace share
