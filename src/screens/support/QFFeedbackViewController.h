#pragma once

#include "controls/RVTipView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

/// A form for a suggestion and a contact address, sent to the service of the section [feedback] of services.ini.
/// It keeps the address, and a suggestion that could not be sent, for the next time.
class QFFeedbackViewController : public ui::ViewController, public ui::TextDelegate, public RVTipViewDelegate {
public:
    QFFeedbackViewController();

    /// Shows the form as a sheet over a screen.
    static void presentFrom(ui::ViewController& screen);

    unsigned supportedOrientations() const override { return ui::kPortraitOnly; }

    bool textShouldChange(ui::TextInput& input, ui::TextRange range, const QString& replacement) override;
    void textDidChange(ui::TextInput&) override { showLength(); }
    void textDidReturn(ui::TextInput& input) override { input.resignFirstResponder(); }
    void tipViewWillDissmiss() override { dismiss(); }

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void showLength();
    void sendFeedback();
    void postFinished(bool sent);

    bool sending_ = false;
    std::shared_ptr<RVTipView> tip_;
    std::shared_ptr<ui::TextField> contaclTextField_;
    std::shared_ptr<ui::TextView> suggestionTextView_;
    std::shared_ptr<ui::Label> numberLabel_;
};
