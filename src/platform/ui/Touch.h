#pragma once

#include "platform/base/Object.h"

#include <QPointF>

#include <vector>

namespace ui {

class View;

/// One finger, from landing to lifting. The same object is handed on throughout, so pointers identify it.
struct Touch {
    QPointF position;  ///< In the window.
    QPointF previousPosition;
    QPointF startPosition;
    int tapCount = 1;  ///< 0 once it has travelled too far to be a tap.
    double timestamp = 0;
    Weak<View> view;  ///< Where it landed.

    /// A null view stands for the window.
    QPointF location(const View* in) const;
    QPointF previousLocation(const View* in) const;
};

/// Never empty when it is handed to a responder.
using Touches = std::vector<std::shared_ptr<Touch>>;

/// A finger that moves less than this many points is still tapping or pressing.
inline constexpr double kTouchSlop = 10;
/// The longest pause, in seconds, between two taps that count together.
inline constexpr double kMultiTapInterval = 0.3;

}  // namespace ui
