#pragma once

#include "platform/base/Timer.h"

namespace ui {
class View;
}

/// Lights the subject of the front camera with the screen: a warm white over the whole window, at full brightness.
/// Main thread.
class RVFrontFlash : public base::Object {
public:
    /// Lights up at once, and begins to fade after that time. A flash during another one prolongs it.
    static void flash(double seconds);

private:
    void start(double seconds);
    void fadeOut();

    /// The window owns it, for the time of a flash.
    Weak<ui::View> flashView_;
    /// Present during a flash.
    std::optional<double> originalScreenBrightness_;
    base::Timer timer_{this};
};
