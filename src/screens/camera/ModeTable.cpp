#include "screens/camera/ModeTable.h"

#include "platform/base/Log.h"
#include "screens/camera/framework/RVCaptureNormalModeControl.h"
#include "screens/camera/framework/RVCaptureTouchModeControl.h"

namespace camera {
namespace {

template <typename Mode>
std::shared_ptr<RVCaptureModeControl> make() {
    return std::make_shared<Mode>();
}

struct Row {
    const char* name;
    std::shared_ptr<RVCaptureModeControl> (*make)();
};

constexpr Row kModes[] = {
    {"RVCaptureNormalModeControl", make<RVCaptureNormalModeControl>},
    {"RVCaptureTouchModeControl", make<RVCaptureTouchModeControl>},
};

}  // namespace

std::shared_ptr<RVCaptureModeControl> makeMode(const QString& controlClassName) {
    for (const Row& row : kModes) {
        if (controlClassName == row.name)
            return row.make();
    }
    base::logWarning("There is no shooting mode %@", controlClassName);
    return make<RVCaptureNormalModeControl>();
}

}  // namespace camera
