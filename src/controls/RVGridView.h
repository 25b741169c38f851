#pragma once

#include "platform/device/Hardware.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

#include <map>

class RVGridView;

/// One item of a grid. A touch that ends on it selects it.
class RVGridViewCell : public ui::View {
public:
    explicit RVGridViewCell(QString reuseIdentifier);

    const QString& reuseIdentifier() const { return reuseIdentifier_; }
    /// Fills the cell, unless a subclass lays it out otherwise.
    ui::ImageView& imageView() const { return *imageView_; }
    /// kNotFound until it is placed.
    int index() const { return index_; }

    virtual void selectedCell() { imageView_->setHighlighted(true); }
    virtual void deselectCell() { imageView_->setHighlighted(false); }

    void touchesEnded(const ui::Touches& touches) override;

protected:
    void layoutSubviews() override { imageView_->setFrame(bounds()); }

private:
    friend class RVGridView;

    QString reuseIdentifier_;
    std::shared_ptr<ui::ImageView> imageView_;
    int index_ = kNotFound;
};

class RVGridViewDataSource {
public:
    virtual ~RVGridViewDataSource() = default;

    virtual int numOfGridViewItem(RVGridView&) = 0;
    virtual QSizeF sizeOfGridViewItem(RVGridView&) = 0;
    virtual std::shared_ptr<RVGridViewCell> gridViewCellForIndex(RVGridView&, int index) = 0;
    /// Between the cells, and before the first and after the last.
    virtual double marginOfCell(RVGridView&) { return 0; }
};

class RVGridViewDelegate {
public:
    virtual ~RVGridViewDelegate() = default;

    /// True if the delegate has dealt with the selection, so that the grid leaves its own as it is.
    virtual bool gridViewDidSelectCell(RVGridView&, RVGridViewCell&, int /*index*/) { return false; }
};

/// Equal cells in one row or in columns, of which only the visible ones exist.
class RVGridView : public ui::ScrollView {
public:
    enum class Style { Row, Columns };

    RVGridView(const QRectF& frame, Style style);

    void setGridDataSource(Weak<RVGridViewDataSource> source);
    void setGridViewDelegate(Weak<RVGridViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void reloadData();
    std::shared_ptr<RVGridViewCell> dequeueReusableCellWithIdentifier(const QString& identifier);

    /// kNotFound for none.
    int currentSelectedCellIndex() const { return selected_; }
    void setCurrentSelectedCellIndex(int index);
    /// Null while it is out of sight.
    RVGridViewCell* cellAt(int index);
    RVGridViewCell* currentSelectedCell() { return cellAt(selected_); }
    /// kNotFound scrolls to the start.
    void scrollCellToVisiable(int index, bool animated);

    /// Turns each cell on the spot, those that come into sight later too.
    void updateOrientation(device::Orientation from, device::Orientation to, bool animated);

protected:
    void layoutSubviews() override;

private:
    friend class RVGridViewCell;

    void measure();
    QRectF placeOf(int index) const;
    void recycleCells(const std::function<bool(int index)>& goes);
    void markSelection();
    void cellWasTapped(RVGridViewCell& cell);

    Style style_;
    Weak<RVGridViewDataSource> source_;
    Weak<RVGridViewDelegate> delegate_;
    int count_ = 0;
    int columns_ = 1;
    QSizeF cellSize_{0, 0};
    double margin_ = 0;
    int selected_ = kNotFound;
    QTransform cellTurn_;
    std::map<int, std::shared_ptr<RVGridViewCell>> cells_;
    std::vector<std::shared_ptr<RVGridViewCell>> spare_;
};
