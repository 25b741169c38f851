#pragma once

#include "platform/ui/Touch.h"

#include <QVariant>

class QInputMethodEvent;
class QKeyEvent;

namespace ui {

/// Something that receives input: a view or a controller. Unless it is overridden, input travels on to the next
/// responder: from a view to its controller, if it has one, and then to its superview.
class Responder : public base::Object {
public:
    virtual Responder* nextResponder() const = 0;

    virtual void touchesBegan(const Touches& touches);
    virtual void touchesMoved(const Touches& touches);
    virtual void touchesEnded(const Touches& touches);
    virtual void touchesCancelled(const Touches& touches);

    /// Goes to the first responder, else to the screen on show.
    virtual void deviceDidShake();

    /// The one that gets the keyboard, if any. A view loses that place when it leaves its window.
    static Responder* firstResponder();
    bool isFirstResponder() const { return firstResponder() == this; }
    virtual bool canBecomeFirstResponder() const { return false; }
    /// Both answer whether the responder is now in the state asked for.
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();

    /// For the first responder. A key that it does not take may stand for the hardware.
    virtual bool keyPressed(const QKeyEvent&) { return false; }
    virtual bool acceptsTextInput() const { return false; }
    virtual void inputMethodEvent(const QInputMethodEvent&) {}
    /// Rectangles are answered in the view's own coordinates.
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery) const { return {}; }
};

/// Posted after the first responder has changed.
inline const QString kFirstResponderDidChange = QStringLiteral("FirstResponderDidChange");

}  // namespace ui
