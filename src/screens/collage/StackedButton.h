#pragma once

#include "platform/ui/Button.h"

namespace collage {

/// A button with its icon above its title.
class StackedButton : public ui::Button {
public:
    using Button::Button;

    /// `icon` is a picture's name without ".png"; its "On" variant shows while the button is pressed, selected or
    /// disabled. The title is a key of the string tables.
    void show(const QString& icon, const QString& title);

private:
    void layoutSubviews() override;
};

/// The background `name` + ".png", and `name` + "On.png" in the same three states.
void setBackgrounds(ui::Button& button, const QString& name, double leftCap);

}  // namespace collage
