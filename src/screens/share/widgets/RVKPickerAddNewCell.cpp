#include "screens/share/widgets/RVKPickerAddNewCell.h"

using Delegate = RVKPickerAddNewCellDelegate;

RVKPickerAddNewCell::RVKPickerAddNewCell()
    : TableCell("newValueCellID"), textField_(contentView().add<ui::TextField>()),
      cleanAllButton_(contentView().add<ui::Button>()) {
    setShowsSelection(false);
    setBackgroundView(std::make_shared<ui::ImageView>(image::Image::named("EditBoxBlkBg.png").stretchable(30, 0)));
    textField_->setFont(ui::font(17));
    textField_->setDelegate(this);
    cleanAllButton_->setImage(image::Image::named("ClearAll.png"));
    cleanAllButton_->setHidden(true);
    cleanAllButton_->onTap(this, [this] { cleanAllText(); });
}

void RVKPickerAddNewCell::layoutSubviews() {
    TableCell::layoutSubviews();
    const QSizeF room = contentView().size();
    textField_->setFrame({12, (room.height() - 30) / 2, room.width() - 57, 30});
    cleanAllButton_->setFrame({room.width() - 45, (room.height() - 40) / 2, 40, 40});
}

void RVKPickerAddNewCell::textDidBeginEditing(ui::TextInput&) {
    cleanAllButton_->setHidden(false);
    delegate_.notify(&Delegate::rvkPickerAddNewCellDidClicked, *this);
}

void RVKPickerAddNewCell::textDidEndEditing(ui::TextInput&) {
    cleanAllButton_->setHidden(true);
    delegate_.notify(&Delegate::rvkPickerAddNewCellDidEndEditing, *this);
}

void RVKPickerAddNewCell::textDidReturn(ui::TextInput&) {
    delegate_.notify(&Delegate::rvkPickerAddNewCellDidReturn, *this);
}

void RVKPickerAddNewCell::cleanAllText() {
    textField_->setText({});
    delegate_.notify(&Delegate::rvkPickerAddNewCellDidCleanAllText, *this);
}
