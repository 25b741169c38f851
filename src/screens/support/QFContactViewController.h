#pragma once

#include "platform/ui/TextInput.h"
#include "platform/ui/ViewController.h"

/// Asks for a contact address. It is pushed onto a navigation stack, and pops itself.
class QFContactViewController : public ui::ViewController {
public:
    /// A contact that is known already takes the place of the prompt.
    explicit QFContactViewController(QString contact = {});

    /// When the user saves.
    base::Signal<const QString&> updateContactInfo;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool) override { textView_->becomeFirstResponder(); }

private:
    void backToPrevious();

    QString contact_;
    std::shared_ptr<ui::TextView> textView_;
};
