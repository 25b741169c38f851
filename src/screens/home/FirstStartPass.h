#pragma once

#include "platform/base/Object.h"

#include <stop_token>

namespace home {

/// Rebuilds a lost media database from the media folder, and brings the settings up to this version. Main thread.
class FirstStartPass : public base::Object {
public:
    static bool isDue();

    /// The import stops when the application is told to quit, and the next launch takes it up again.
    FirstStartPass();

    /// Returns at once.
    void start(std::function<void()> finished);

private:
    void finish();

    std::stop_source stop_;
    std::function<void()> finished_;
};

}  // namespace home
