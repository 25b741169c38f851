#pragma once

#include "platform/base/Localization.h"
#include "platform/base/Object.h"

/// The alerts of the share screens. Titles and buttons are keys of the string tables; messages are shown as given.
namespace share {

/// With the single button "OK".
void showNotice(const QString& title, const QString& message);

/// Titled "Attention". `action` runs unless the user cancels.
void askToProceed(const QString& message, const QString& button, base::Owner owner, std::function<void()> action);

/// The text of a key in which "%s" stands for a name.
QString localizedWith(const QString& key, const QString& name);

}  // namespace share
