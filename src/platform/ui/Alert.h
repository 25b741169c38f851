#pragma once

#include "platform/ui/View.h"

#include <QStringList>

namespace ui {

/// A question in the middle of the screen, which never blocks. The window holds it while it is on show.
class Dialog : public View {
public:
    /// Gets the index of the chosen button, after the dialog has gone.
    using Handler = std::function<void(int button)>;

    const QString& title() const { return title_; }
    const QString& message() const { return message_; }
    const QStringList& buttonTitles() const { return buttons_; }
    /// -1 for none.
    int cancelButtonIndex() const { return cancelIndex_; }

    /// The handler is dropped if its owner has gone.
    void show(base::Owner owner = {}, Handler handler = {});
    /// As if that button were tapped.
    void choose(int button);
    /// Takes it away without an answer.
    void dismiss(bool animated = true);

protected:
    Dialog(QString title, QString message, QStringList buttons, int cancelIndex, int destructiveIndex);

    /// Whether two buttons may stand side by side, and the last that does not cancel is the primary one.
    bool asksOneThing_ = true;

private:
    void build();
    void addButton(View& card, int index, const QRectF& frame);

    QString title_;
    QString message_;
    QStringList buttons_;
    int cancelIndex_;
    int destructiveIndex_;
    Handler handler_;
};

/// The cancel button, if it has a title, is number 0, and the others follow.
class Alert : public Dialog {
public:
    Alert(const QString& title, const QString& message, const QString& cancelButton,
          const QStringList& otherButtons = {});
};

/// The destructive button, if it has a title, is number 0; the others follow, and the cancel button is last.
/// A tap outside the sheet cancels it.
class ActionSheet : public Dialog {
public:
    ActionSheet(const QString& title, const QString& cancelButton, const QString& destructiveButton,
                const QStringList& otherButtons = {});

    void touchesEnded(const Touches& touches) override;
};

std::shared_ptr<Alert> showAlert(const QString& title, const QString& message, const QString& cancelButton,
                                 const QStringList& otherButtons = {}, base::Owner owner = {},
                                 Dialog::Handler handler = {});

}  // namespace ui
