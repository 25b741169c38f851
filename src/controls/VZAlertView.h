#pragma once

#include "platform/ui/Alert.h"

/// An alert whose other buttons are numbered from 0, with the cancel button last.
class VZAlertView : public ui::Dialog {
public:
    VZAlertView(const QString& title, const QString& message, const QString& cancelButton,
                const QStringList& otherButtons)
        : Dialog(title, message, otherButtons + QStringList{cancelButton}, static_cast<int>(otherButtons.size()), -1) {}
};
