#include "screens/share/Notices.h"

#include "platform/ui/Alert.h"

namespace share {

void showNotice(const QString& title, const QString& message) {
    ui::showAlert(localized(title), message, localized("OK"));
}

void askToProceed(const QString& message, const QString& button, base::Owner owner, std::function<void()> action) {
    ui::showAlert(localized("Attention"), message, localized("Cancel"), {localized(button)}, std::move(owner),
                  [action = std::move(action)](int chosen) {
                      if (chosen == 1)
                          action();
                  });
}

QString localizedWith(const QString& key, const QString& name) {
    return localized(key).replace("%s", name);
}

}  // namespace share
