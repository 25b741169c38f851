#include "common/ViewTools.h"

#include "common/DeviceInfo.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

namespace common {

void updateOrientation(ui::View& view, device::Orientation from, device::Orientation to, bool animated) {
    constexpr double kTurnDuration = 0.5;
    if (const double angle = angleBetweenOrientations(from, to); angle != 0)
        ui::animateIf(animated, kTurnDuration, [&] { view.setTransform(ui::rotation(angle) * view.transform()); });
}

QFont localizableFontOfSize(double size) {
    return ui::font(size);
}

}  // namespace common
