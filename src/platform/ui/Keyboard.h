#pragma once

#include "platform/ui/View.h"

/// The panel at the bottom of the screen that holds the editing view's accessory bar and its custom keyboard. Typing
/// is done on the real keyboard, so with neither of them the panel has no height, but the notifications still come.
namespace ui::keyboard {

inline const QString kWillShow = QStringLiteral("UIKeyboardWillShowNotification");
inline const QString kDidShow = QStringLiteral("UIKeyboardDidShowNotification");
inline const QString kWillHide = QStringLiteral("UIKeyboardWillHideNotification");
inline const QString kDidHide = QStringLiteral("UIKeyboardDidHideNotification");

/// In their user info: where the panel ends up, as a QRectF in the window, and the seconds that it takes.
inline const QString kFrameEndKey = QStringLiteral("UIKeyboardFrameEndUserInfoKey");
inline const QString kDurationKey = QStringLiteral("UIKeyboardAnimationDurationUserInfoKey");

/// How much of the screen it covers.
double height();

/// For the text views. Either view may be null; they keep their heights.
void show(Window& window, std::shared_ptr<View> accessory, std::shared_ptr<View> input);
void hide();

}  // namespace ui::keyboard
