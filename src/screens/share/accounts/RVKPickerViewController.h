#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "screens/share/accounts/AccountSettings.h"
#include "screens/share/widgets/RVKKeyboardToolBar.h"
#include "screens/share/widgets/RVKPickerAddNewCell.h"

class RVKPickerViewController;
namespace share {
class AlbumRequests;
}

class RVKPickerViewControllerDelegate {
public:
    virtual ~RVKPickerViewControllerDelegate() = default;
    /// At every tap on an option. Storing it is the delegate's job: see share::chooseAlbum().
    virtual void pickerViewControllerDidSelect(RVKPickerViewController&, const share::Option&) {}
    /// A new list has arrived, which may have renamed or dropped the account's choice.
    virtual void paramsUpdate() {}
};

/// The single-choice list behind one setting of an account. It is pushed, and stays open after a choice.
class RVKPickerViewController : public ui::ViewController,
                                public ui::TableSource,
                                public RVKKeyboardToolBarDelegate,
                                public RVKPickerAddNewCellDelegate {
public:
    /// A fixed list, such as the privacy levels. `selectedIndex` may be kNotFound.
    RVKPickerViewController(const QString& title, share::Options options, int selectedIndex);
    /// The account's albums or folders, with a Refresh button and, where the network allows it, an Add row.
    explicit RVKPickerViewController(std::shared_ptr<RVKSharer> sharer);
    ~RVKPickerViewController() override;

    void setDelegate(Weak<RVKPickerViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    /// For the delegate, to tell its pickers apart.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    static constexpr ui::IndexPath kAddRow{1, 0};

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override { tableView_->setFrame(view()->bounds()); }

    int numberOfSections(ui::TableView&) override { return addCell_ ? 2 : 1; }
    int numberOfRows(ui::TableView&, int section) override { return section == 0 ? int(dataArr_.size()) : 1; }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    double heightForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;

    void rvkKeyboardToolBarDoneButtonClicked(RVKKeyboardToolBar&) override { addTypedName(); }
    void rvkKeyboardToolBarCancelButtonClicked(RVKKeyboardToolBar&) override { setEditing(false); }
    void rvkPickerAddNewCellDidClicked(RVKPickerAddNewCell&) override;
    void rvkPickerAddNewCellDidReturn(RVKPickerAddNewCell&) override { addTypedName(); }

    void makeAddCell();
    void setEditing(bool editing);
    void addTypedName();
    void refreshAction();
    void showWaiting();
    void showResult(const QString& message);
    void showList(const RVKSharer& account);

    share::Options dataArr_;
    int selectedIndex_;
    int tag_ = 0;
    bool isEditing_ = false;
    bool waiting_ = false;
    Weak<RVKPickerViewControllerDelegate> delegate_;
    std::shared_ptr<share::AlbumRequests> requests_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<RVKPickerAddNewCell> addCell_;
};
