#include "screens/share/accounts/RVKPickerViewController.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "controls/RVActivityIndicator.h"
#include "platform/base/Localization.h"
#include "platform/device/Usage.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "screens/share/accounts/AlbumRequests.h"
#include "screens/share/widgets/RVKPopupViewTableCell.h"

RVKPickerViewController::RVKPickerViewController(const QString& title, share::Options options, int selectedIndex)
    : dataArr_(std::move(options)), selectedIndex_(selectedIndex) {
    setTitle(title);
    navigationItem().setLeftItem(
        controls::makeBackButton(localized("Back"), this, [this] { navigationController()->pop(); }));
}

RVKPickerViewController::RVKPickerViewController(std::shared_ptr<RVKSharer> sharer)
    : RVKPickerViewController(localized(share::shareHasFolder(*sharer) ? share::kFolder : share::kAlbum),
                              share::albumOptions(*sharer), share::chosenAlbumIndex(*sharer)) {
    requests_ = std::make_shared<share::AlbumRequests>(
        sharer, share::AlbumRequests::Hooks{.listDidChange = [this, sharer] { showList(*sharer); },
                                            .didEnd = [this](const QString& message) { showResult(message); }});
    navigationItem().setRightItem(controls::makeSquareButton(
        localized("Refresh"), this, [this] { refreshAction(); }, 30));
    if (const share::AlbumForm* form = share::albumFormOf(*sharer); !form || !form->createKey.isEmpty())
        makeAddCell();
}

RVKPickerViewController::~RVKPickerViewController() {
    // Nobody is left to hear the answer and take the spinner away.
    if (waiting_ && ui::Application::instance().keyWindow())
        RVActivityIndicator::currentIndicator().hide();
}

void RVKPickerViewController::makeAddCell() {
    const auto bar = std::make_shared<RVKKeyboardToolBar>(RVKKeyboardToolBar::Type::CancelAndDone);
    bar->setBarDelegate(this);
    addCell_ = std::make_shared<RVKPickerAddNewCell>();
    addCell_->setDelegate(this);
    addCell_->textField().setInputAccessoryView(bar);
}

void RVKPickerViewController::viewDidLoad() {
    view()->setContents(rvImageNamed("MainBG.png"));
    tableView_ = view()->add<ui::TableView>(view()->bounds(), ui::TableView::Style::Grouped);
    tableView_->setSource(this);
}

std::shared_ptr<ui::TableCell> RVKPickerViewController::cellForRow(ui::TableView& table, ui::IndexPath path) {
    if (path != kAddRow) {
        auto cell = table.reuseCell<RVKPopupViewTableCell>(RVKPopupViewTableCell::kIdentifier);
        cell->valueLabel().setText(dataArr_[path.row].value);
        cell->setIsChecked(path.row == selectedIndex_);
        return cell;
    }
    if (isEditing_)
        return addCell_;
    auto cell = std::make_shared<ui::TableCell>();
    cell->textLabel().setText(localized("Add"));
    cell->textLabel().setAlignment(Qt::AlignHCenter);
    return cell;
}

double RVKPickerViewController::heightForRow(ui::TableView& table, ui::IndexPath path) {
    if (path == kAddRow)
        return table.rowHeight();
    const double width = table.width() - 2 * table.margin();
    return std::max(table.rowHeight(), RVKPopupViewTableCell::heightFor(dataArr_[path.row].value, width));
}

void RVKPickerViewController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    table.deselectRow();
    if (path == kAddRow)
        return setEditing(!isEditing_);
    selectedIndex_ = path.row;
    for (const auto& [place, cell] : table.visibleCells()) {
        if (auto* option = dynamic_cast<RVKPopupViewTableCell*>(cell.get()))
            option->setIsChecked(place == path);
    }
    delegate_.notify(&RVKPickerViewControllerDelegate::pickerViewControllerDidSelect, *this, dataArr_[path.row]);
}

void RVKPickerViewController::setEditing(bool editing) {
    if (std::exchange(isEditing_, editing) == editing)
        return;
    addCell_->textField().resignFirstResponder();
    tableView_->setContentInsets({});
    tableView_->reloadData();
    tableView_->layoutIfNeeded();
    if (editing)
        addCell_->textField().becomeFirstResponder();
}

void RVKPickerViewController::rvkPickerAddNewCellDidClicked(RVKPickerAddNewCell&) {
    tableView_->setContentInsets({0, 0, 0, ui::kBarHeight});
    tableView_->scrollToRow(kAddRow, ui::TableView::ScrollPosition::Top, true);
}

void RVKPickerViewController::addTypedName() {
    const QString name = addCell_->textField().text();
    addCell_->textField().setText({});
    setEditing(false);
    if (name.isEmpty())
        return;
    showWaiting();
    requests_->add(name);
}

void RVKPickerViewController::refreshAction() {
    setEditing(false);
    device::logEvent("Share_AlbumListRefesh");
    showWaiting();
    requests_->refresh();
}

void RVKPickerViewController::showWaiting() {
    waiting_ = true;
    RVActivityIndicator::currentIndicator().displayActivity();
}

void RVKPickerViewController::showResult(const QString& message) {
    waiting_ = false;
    RVActivityIndicator& indicator = RVActivityIndicator::currentIndicator();
    indicator.setCenterMessage(message);
    indicator.hideAfterDelay();
}

void RVKPickerViewController::showList(const RVKSharer& account) {
    dataArr_ = share::albumOptions(account);
    selectedIndex_ = share::chosenAlbumIndex(account);
    tableView_->reloadAnimated();
    delegate_.notify(&RVKPickerViewControllerDelegate::paramsUpdate);
}
