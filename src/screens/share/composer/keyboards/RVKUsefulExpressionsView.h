#pragma once

#include "platform/ui/TableView.h"

class RVKUsefulExpressionsViewDelegate {
public:
    virtual ~RVKUsefulExpressionsViewDelegate() = default;
    virtual void usefulExpressionsViewDidSelectedExpression(const QString&) {}
    virtual void usefulExpressionsViewDidTappedEditBtn() {}
    /// Once for each press of the delete key, and for each repeat.
    virtual void usefulExpressionsViewDidTappedDeleteBtn() {}
};

/// The keyboard of stock phrases: their list, with an edit key and a delete key beside it. It only reports its keys.
class RVKUsefulExpressionsView : public ui::View, public ui::TableSource {
public:
    explicit RVKUsefulExpressionsView(double width);

    void setDelegate(Weak<RVKUsefulExpressionsViewDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Reads the phrases again.
    void refreshArray();

private:
    int numberOfRows(ui::TableView&, int) override { return int(expressionsArray_.size()); }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView&, ui::IndexPath path) override;

    Weak<RVKUsefulExpressionsViewDelegate> delegate_;
    QStringList expressionsArray_;
    std::shared_ptr<ui::TableView> myTable_;
};
