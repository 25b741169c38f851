#pragma once

#include "platform/ui/Button.h"

namespace share {

inline constexpr double kKeyboardHeight = 296;

/// The delete key of a custom keyboard. It acts when it is pressed, and again and again while it is held: slowly at
/// first, then fast.
class DeleteKey : public ui::Button {
public:
    /// `picture` is the name of its background without ".png"; the pressed one ends in "Highlighted".
    DeleteKey(const QRectF& frame, const QString& picture, std::function<void()> action);

private:
    void willMoveToWindow(ui::Window*) override { timer_.stop(); }
    void tick();

    std::function<void()> action_;
    int deleteTimes_ = 0;
    base::Timer timer_{this};
};

}  // namespace share
