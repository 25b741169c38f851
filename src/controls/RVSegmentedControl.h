#pragma once

#include "platform/ui/Button.h"

#include <QStringList>

/// A row of titles with a sliding selection. It sends kValueChanged when the index changes.
class RVSegmentedControl : public ui::Control {
public:
    RVSegmentedControl(const QStringList& items, QSizeF itemSize);

    int curIndex() const { return index_; }
    void setCurIndex(int index, bool animated);

    /// Fits the items to the widest title.
    void setSubItemsTitleFont(const QFont& font);
    /// Of the items that are not selected.
    void setSubItemsTitleColor(const QColor& color);

private:
    void placeItems();

    QSizeF itemSize_;
    int index_ = 0;
    std::shared_ptr<ui::View> selection_;
    std::vector<std::shared_ptr<ui::Button>> items_;
};
