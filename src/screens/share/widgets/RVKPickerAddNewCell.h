#pragma once

#include "platform/ui/TableCell.h"
#include "platform/ui/TextField.h"

class RVKPickerAddNewCell;

class RVKPickerAddNewCellDelegate {
public:
    virtual ~RVKPickerAddNewCellDelegate() = default;
    /// Editing has begun.
    virtual void rvkPickerAddNewCellDidClicked(RVKPickerAddNewCell&) {}
    virtual void rvkPickerAddNewCellDidEndEditing(RVKPickerAddNewCell&) {}
    virtual void rvkPickerAddNewCellDidCleanAllText(RVKPickerAddNewCell&) {}
    /// The return key, which a person at a real keyboard expects to do what "Done" does.
    virtual void rvkPickerAddNewCellDidReturn(RVKPickerAddNewCell&) {}
};

/// The row in which a new entry of a list is typed.
class RVKPickerAddNewCell : public ui::TableCell, public ui::TextDelegate {
public:
    RVKPickerAddNewCell();

    ui::TextField& textField() const { return *textField_; }
    void setDelegate(Weak<RVKPickerAddNewCellDelegate> delegate) { delegate_ = std::move(delegate); }

protected:
    void layoutSubviews() override;

private:
    void textDidBeginEditing(ui::TextInput&) override;
    void textDidEndEditing(ui::TextInput&) override;
    void textDidReturn(ui::TextInput&) override;
    void cleanAllText();

    std::shared_ptr<ui::TextField> textField_;
    std::shared_ptr<ui::Button> cleanAllButton_;
    Weak<RVKPickerAddNewCellDelegate> delegate_;
};
