#pragma once

#include "platform/ui/Button.h"

class RVKSharer;

/// A network that is suggested while there is no account, with a button to log in to it.
class RVServicesCellView : public ui::View {
public:
    RVServicesCellView(const QRectF& frame, const RVKSharer& network);

    ui::Button& addButton() const { return *addButton_; }

private:
    std::shared_ptr<ui::Button> addButton_;
};
