#include "platform/ui/Responder.h"

#include "platform/base/NotificationCenter.h"

namespace ui {
namespace {

Weak<Responder> first;

void setFirst(Responder* responder) {
    first = responder;
    base::notifications().post(kFirstResponderDidChange);
}

}  // namespace

void Responder::touchesBegan(const Touches& touches) {
    Weak<Responder>(nextResponder()).notify(&Responder::touchesBegan, touches);
}

void Responder::touchesMoved(const Touches& touches) {
    Weak<Responder>(nextResponder()).notify(&Responder::touchesMoved, touches);
}

void Responder::touchesEnded(const Touches& touches) {
    Weak<Responder>(nextResponder()).notify(&Responder::touchesEnded, touches);
}

void Responder::touchesCancelled(const Touches& touches) {
    Weak<Responder>(nextResponder()).notify(&Responder::touchesCancelled, touches);
}

void Responder::deviceDidShake() {
    Weak<Responder>(nextResponder()).notify(&Responder::deviceDidShake);
}

Responder* Responder::firstResponder() {
    return first.get();
}

bool Responder::becomeFirstResponder() {
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    if (const auto previous = first.lock(); previous && !previous->resignFirstResponder())
        return false;
    setFirst(this);
    return true;
}

bool Responder::resignFirstResponder() {
    if (isFirstResponder())
        setFirst(nullptr);
    return true;
}

}  // namespace ui
