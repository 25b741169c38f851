#pragma once

#include "platform/ui/TableView.h"

class RVKImagePreveiwView;

class RVKImagePreveiwViewDelegate {
public:
    virtual ~RVKImagePreveiwViewDelegate() = default;
    /// An item has left the share record.
    virtual void imagePreviewViewWillReloadData(RVKImagePreveiwView&) {}
    virtual void imagePreviewAddButtonClicked(RVKImagePreveiwView&) {}
};

/// A panel that unrolls over a screen with a tile for adding items, and one for each item of the share record, by
/// which it can be removed. A tap outside the panel closes it, and so does removing the last item.
class RVKImagePreveiwView : public ui::View, public ui::TableSource {
public:
    /// The panel grows from `origin` to the right and downwards. `lineCount` tiles make a row.
    RVKImagePreveiwView(QPointF origin, int lineCount);

    void setDelegate(Weak<RVKImagePreveiwViewDelegate> delegate) { delegate_ = std::move(delegate); }
    /// The host holds it until it has been dismissed.
    void show(View& host);
    void dismiss();

private:
    int numberOfRows(ui::TableView&, int) override { return rowCount(); }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;

    int rowCount() const;
    std::shared_ptr<View> makeTile(int slot);
    void updateFrames();
    void rollUp();
    void removeItem(int index);

    int lineCount_;
    Weak<RVKImagePreveiwViewDelegate> delegate_;
    std::shared_ptr<ui::Control> dismissControl_;
    std::shared_ptr<View> mainView_;
    std::shared_ptr<ui::ImageView> topBackImageView_;
    std::shared_ptr<ui::ImageView> bottomBackImageView_;
    std::shared_ptr<ui::TableView> tableView_;
};
