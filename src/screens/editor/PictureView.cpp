#include "screens/editor/PictureView.h"

#include <cmath>
#include <numbers>

namespace editor {
namespace {

constexpr double kGrowDuration = 0.5;
constexpr double kGrowsFrom = 0.4;
constexpr double kTurnDuration = 0.3;
const QString kMotion = QStringLiteral("motion");

/// `remaining` runs from 1 to 0.
QTransform partWay(Turn turn, double scaleBefore, double remaining) {
    using std::numbers::pi;
    if (isQuarterTurn(turn)) {
        const double angle = (turn == Turn::Left ? pi : -pi) / 2 * remaining;
        return ui::scaling(ui::interpolate(1.0, scaleBefore, remaining)) * ui::rotation(angle);
    }
    const double breadth = std::cos(pi * remaining);
    return turn == Turn::Mirror ? QTransform::fromScale(breadth, 1) : QTransform::fromScale(1, breadth);
}

}  // namespace

void PictureView::show(const image::Image& edited, const image::Image& unedited, QSizeF shape) {
    setImage(edited);
    setHighlightedImage(unedited);
    if (!shape.isEmpty())
        setFrame(ui::placeContent(shape, box_, ui::ContentMode::AspectFit));
}

void PictureView::growIn() {
    addAnimation(kMotion, {{.duration = kGrowDuration}, [](ui::Appearance& look, double progress) {
                               look.transform = ui::scaling(ui::interpolate(kGrowsFrom, 1.0, progress));
                           }});
}

void PictureView::animateTurn(Turn turn, QSizeF sizeBefore, std::function<void()> ended) {
    const auto apply = [turn, scaleBefore = sizeBefore.width() / height()](ui::Appearance& look, double progress) {
        look.transform = partWay(turn, scaleBefore, 1 - progress);
    };
    turning_ = true;
    addAnimation(kMotion, {{.duration = kTurnDuration}, apply},
                 base::tied(this, [this, ended = std::move(ended)](bool) {
                     turning_ = false;
                     ended();
                 }));
}

}  // namespace editor
