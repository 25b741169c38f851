#include "screens/share/composer/keyboards/RVKUsefulExpressionsEditViewController.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "platform/base/Localization.h"
#include "platform/ui/NavigationController.h"
#include "screens/share/composer/keyboards/StockPhrases.h"

namespace {

const QString kCellIdentifier = QStringLiteral("RVKUsefulExpressionsEditCell");
constexpr double kButtonPadding = 30;

}  // namespace

void RVKUsefulExpressionsEditViewController::viewDidLoad() {
    expressionsArray_ = share::stockPhrases();

    const auto toolBar = std::make_shared<RVKKeyboardToolBar>(RVKKeyboardToolBar::Type::CancelAndDone);
    toolBar->setBarDelegate(this);
    addTextFieldCell_ = std::make_shared<RVKPickerAddNewCell>();
    addTextFieldCell_->setDelegate(this);
    addTextFieldCell_->textField().setPlaceholder(localized("Add Text"));
    addTextFieldCell_->textField().setInputAccessoryView(toolBar);

    view()->setContents(rvImageNamed("MainBG.png"));
    tableView_ = view()->add<ui::TableView>(view()->bounds(), ui::TableView::Style::Grouped);
    tableView_->setSource(this);

    setTitle(localized("常用语"));
    navigationItem().setLeftItem(controls::makeBackButton(localized("Back"), this, [this] {
        view()->endEditing();
        navigationController()->dismiss();
    }));
    editButton_ = controls::makeSquareButton(
        localized("Edit"), this, [this] { didClickedEditButton(); }, kButtonPadding);
    navigationItem().setRightItem(editButton_);
}

int RVKUsefulExpressionsEditViewController::numberOfRows(ui::TableView&, int section) {
    return section == kPhrases ? int(expressionsArray_.size()) : 1;
}

std::shared_ptr<ui::TableCell> RVKUsefulExpressionsEditViewController::cellForRow(ui::TableView& table,
                                                                                  ui::IndexPath path) {
    if (path.section == kAddNew)
        return addTextFieldCell_;
    auto cell = table.reuseCell<ui::TableCell>(kCellIdentifier, kCellIdentifier);
    cell->setShowsSelection(false);
    cell->textLabel().setText(expressionsArray_[path.row]);
    return cell;
}

void RVKUsefulExpressionsEditViewController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    table.deselectRow();
    if (path.section == kAddNew)
        addTextFieldCell_->textField().becomeFirstResponder();
}

void RVKUsefulExpressionsEditViewController::deleteRow(ui::TableView&, ui::IndexPath path) {
    expressionsArray_.removeAt(path.row);
    share::saveStockPhrases(expressionsArray_);
}

void RVKUsefulExpressionsEditViewController::moveRow(ui::TableView&, ui::IndexPath from, ui::IndexPath to) {
    expressionsArray_.move(from.row, to.row);
    share::saveStockPhrases(expressionsArray_);
}

void RVKUsefulExpressionsEditViewController::didClickedEditButton() {
    addTextFieldCell_->textField().setText({});
    addTextFieldCell_->endEditing();
    tableView_->setEditing(!tableView_->isEditing());
    tableView_->reloadAnimated();
    editButton_->setTitle(localized(tableView_->isEditing() ? "Done" : "Edit"));
}

void RVKUsefulExpressionsEditViewController::addTypedPhrase() {
    ui::TextField& field = addTextFieldCell_->textField();
    field.resignFirstResponder();
    if (field.text().isEmpty())
        return;
    expressionsArray_ << field.text();
    share::saveStockPhrases(expressionsArray_);
    field.setText({});
    tableView_->reloadAnimated();
    tableView_->scrollToRow({kAddNew, 0}, ui::TableView::ScrollPosition::Top, true);
}
