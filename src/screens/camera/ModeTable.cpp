#include "screens/camera/ModeTable.h"

#include "platform/base/Log.h"
#include "screens/camera/framework/RVCaptureNormalModeControl.h"
#include "screens/camera/framework/RVCaptureTouchModeControl.h"
#include "screens/camera/modes/antishake/RVCaptureAntiShakingModeControl.h"
#include "screens/camera/modes/countdown/RVCaptureTimeLapseModeControl.h"
#include "screens/camera/modes/faces/RVCaptureFaceTimerModeControl.h"
#include "screens/camera/modes/faces/RVCaptureSmileShutterModeControl.h"
#include "screens/camera/modes/panorama/RVCapturePMKModeControl.h"
#include "screens/camera/modes/splash/RVCaptureColorSplashModeControl.h"
#include "screens/camera/modes/tiltshift/RVCaptureTiltShiftModeControl.h"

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
    {"RVCaptureTiltShiftModeControl", make<RVCaptureTiltShiftModeControl>},
    {"RVCaptureColorSplashModeControl", make<RVCaptureColorSplashModeControl>},
    {"RVCapturePMKModeControl", make<RVCapturePMKModeControl>},
    {"RVCaptureFaceTimerModeControl", make<RVCaptureFaceTimerModeControl>},
    {"RVCaptureSmileShutterModeControl", make<RVCaptureSmileShutterModeControl>},
    {"RVCaptureTimeLapseModeControl", make<RVCaptureTimeLapseModeControl>},
    {"RVCaptureAntiShakingModeControl", make<RVCaptureAntiShakingModeControl>},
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
