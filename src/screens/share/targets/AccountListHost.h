#pragma once

#include "screens/share/ShareLists.h"

namespace ui {
class TextField;
class ViewController;
}  // namespace ui

namespace share {

/// What the account list and its rows need of the screen that shows them.
class AccountListHost {
public:
    virtual ~AccountListHost() = default;

    /// An account can be ticked only if its network takes these.
    virtual UploadItems itemsToShare() const = 0;
    virtual void didCheckedCellArrayChange() = 0;
    /// The Add button of a suggested network; see AccountLogin::start().
    virtual void loginWithSharer(const RVKSharer& network) = 0;
    /// The Add More button.
    virtual void setServicesAction() = 0;

    virtual void didTextFieldBecomeFirstResponder(ui::TextField& field) = 0;
    /// While it is true, Youku's tags are stored as typed, without a complaint.
    virtual bool forbidShowAlertView() const = 0;
    /// The screen is to forbid alerts, end all editing, and push the picker.
    virtual void pushOptionPicker(std::shared_ptr<ui::ViewController> picker) = 0;
};

}  // namespace share
