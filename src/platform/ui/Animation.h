#pragma once

#include "platform/base/Object.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include <limits>
#include <span>

namespace ui {

enum class Curve { EaseInOut, EaseIn, EaseOut, Linear };

inline constexpr double kForever = std::numeric_limits<double>::infinity();

struct Timing {
    double duration = 0.2;
    double delay = 0;
    Curve curve = Curve::EaseInOut;
    double repeatCount = 1;  ///< May be kForever.
    bool autoreverses = false;
};

/// Hears whether an animation ran to its end, or was replaced or removed. It is always called, and never before the
/// next turn of the loop. Tie it to its owner: `base::tied(this, [this](bool finished) { ... })`.
using Completion = std::function<void(bool finished)>;

/// Animates the changes that a function makes to the frame, bounds, centre, transform, alpha and background colour of
/// any views. Their getters give the new values at once, while drawing interpolates. Blocks nest. One that changed
/// nothing completes on the next turn of the loop.
void animate(const Timing& timing, const std::function<void()>& changes, Completion completion = {});
void animate(double duration, const std::function<void()>& changes, Completion completion = {});
/// Animates, or with `animated` false just makes the changes; the completion is called either way.
void animateIf(bool animated, double duration, const std::function<void()>& changes, Completion completion = {});
/// Makes changes at once, even inside an animation block.
void withoutAnimation(const std::function<void()>& changes);

enum class Edge { Bottom, Right, Top, Left };

/// How a view's new content takes the place of its old.
struct Transition {
    enum class Kind {
        Fade,
        Push,    ///< The new content comes from the edge and pushes the old out.
        Cover,   ///< The new content comes from the edge and covers the old.
        Reveal,  ///< The old content leaves by the edge.
        CurlUp,
        Flip,
    };
    Kind kind = Kind::Fade;
    Edge edge = Edge::Right;
    double duration = 0.3;
};

/// What can be animated about a view.
struct Appearance {
    QPointF center;
    QRectF bounds;
    QTransform transform;
    double alpha = 1;
    QColor background = Qt::transparent;
};

/// An animation that changes only how a view is drawn: a path, key frames, a spin, or several of them at once.
struct Animation {
    Timing timing;
    /// Gets the view's own values and the eased progress, 0 to 1, and changes what it likes.
    std::function<void(Appearance&, double progress)> apply;
    /// Keeps showing the last frame until the animation is removed.
    bool holdsEnd = false;
};

double ease(Curve curve, double fraction);

double interpolate(double from, double to, double progress);
QPointF interpolate(QPointF from, QPointF to, double progress);
QRectF interpolate(const QRectF& from, const QRectF& to, double progress);
QColor interpolate(const QColor& from, const QColor& to, double progress);
/// Moves, scales and turns separately, turning the short way.
QTransform interpolate(const QTransform& from, const QTransform& to, double progress);

/// The value between key frames, which are evenly spaced unless `times` (0 to 1) are given.
double keyFrame(std::span<const double> values, double progress, std::span<const double> times = {});

/// An endless turn, clockwise.
Animation spin(double secondsPerTurn);

/// Positive is clockwise. Quarter turns are exact.
QTransform rotation(double radians);
QTransform scaling(double factor);

}  // namespace ui
