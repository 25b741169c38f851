#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "screens/share/targets/FeatureCell.h"

/// An option that is typed. The return key ends the editing.
class RVKFeatureTextFieldCell : public share::FeatureCell, public ui::TextDelegate {
public:
    RVKFeatureTextFieldCell(const image::Image& logo, const QString& key);

    ui::TextField& textField() const { return *textField_; }

    base::Signal<ui::TextField&> didBeginEditing;
    base::Signal<ui::TextField&> didEndEditing;

private:
    void layoutSubviews() override;
    void textDidBeginEditing(ui::TextInput&) override { didBeginEditing(*textField_); }
    void textDidEndEditing(ui::TextInput&) override { didEndEditing(*textField_); }
    void textDidReturn(ui::TextInput& field) override { field.resignFirstResponder(); }

    void cleanAllText();

    std::shared_ptr<ui::TextField> textField_;
    std::shared_ptr<ui::Button> cleanAllButton_;
};
