#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "screens/share/widgets/RVKKeyboardToolBar.h"
#include "screens/share/widgets/RVKPickerAddNewCell.h"

/// Adds, deletes and reorders the stock phrases, and saves each change at once. It is presented inside a navigation
/// controller.
class RVKUsefulExpressionsEditViewController : public ui::ViewController,
                                               public ui::TableSource,
                                               public RVKKeyboardToolBarDelegate,
                                               public RVKPickerAddNewCellDelegate {
private:
    /// The row for a new phrase is away while the others are being edited.
    enum Section { kPhrases, kAddNew };

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override { tableView_->setFrame(view()->bounds()); }

    int numberOfSections(ui::TableView& table) override { return table.isEditing() ? 1 : 2; }
    int numberOfRows(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;
    bool canDeleteRow(ui::TableView&, ui::IndexPath path) override { return path.section == kPhrases; }
    void deleteRow(ui::TableView&, ui::IndexPath path) override;
    bool canMoveRow(ui::TableView&, ui::IndexPath path) override { return path.section == kPhrases; }
    void moveRow(ui::TableView&, ui::IndexPath from, ui::IndexPath to) override;

    void rvkKeyboardToolBarDoneButtonClicked(RVKKeyboardToolBar&) override { addTypedPhrase(); }
    void rvkKeyboardToolBarCancelButtonClicked(RVKKeyboardToolBar&) override { addTextFieldCell_->endEditing(); }
    void rvkPickerAddNewCellDidReturn(RVKPickerAddNewCell&) override { addTypedPhrase(); }

    void didClickedEditButton();
    void addTypedPhrase();

    QStringList expressionsArray_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<RVKPickerAddNewCell> addTextFieldCell_;
    std::shared_ptr<ui::Button> editButton_;
};
