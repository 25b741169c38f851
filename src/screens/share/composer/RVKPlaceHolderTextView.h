#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

/// A text view that shows a hint while it is empty, on the side where the user's language begins.
class RVKPlaceHolderTextView : public ui::TextView {
public:
    RVKPlaceHolderTextView(const QRectF& frame, const QFont& font, const QString& hint);

private:
    void stateDidChange() override { placeHolderLabel_->setHidden(!text().isEmpty()); }

    std::shared_ptr<ui::Label> placeHolderLabel_;
};
