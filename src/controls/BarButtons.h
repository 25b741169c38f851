#pragma once

#include "platform/ui/Button.h"

/// The two buttons that every navigation bar uses: 28 points high, and as wide as their title plus `padding`.
namespace controls {

/// Points to the left.
std::shared_ptr<ui::Button> makeBackButton(const QString& title, base::Owner owner, std::function<void()> action,
                                           double padding = 30);
std::shared_ptr<ui::Button> makeSquareButton(const QString& title, base::Owner owner, std::function<void()> action,
                                             double padding = 25);

}  // namespace controls
