#include "screens/viewer/DeleteAnimation.h"

namespace viewer {

void flyToBin(ui::View& page, QSizeF screen, QPointF button) {
    constexpr double kFinalScale = 0.0001;
    constexpr QPointF kPortraitFlight{350, 480};
    const QPointF way = button - QRectF({}, screen).center();
    const QPointF bend(way.x() / 2, -way.y() / 3);
    const QPointF end = screen.width() > screen.height() ? way : kPortraitFlight;
    const auto apply = [=](ui::Appearance& look, double t) {
        // A cubic curve whose first control point is its start.
        look.center += 3 * (1 - t) * t * t * bend + t * t * t * end;
        look.transform = ui::scaling(ui::interpolate(1, kFinalScale, t));
    };
    page.addAnimation("deleteAnimation",
                      {.timing = {.duration = 0.6, .curve = ui::Curve::EaseOut}, .apply = apply, .holdsEnd = true});
}

}  // namespace viewer
