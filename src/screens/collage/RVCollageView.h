#pragma once

#include "collage/Saving.h"
#include "screens/collage/RVCollageCell.h"
#include "screens/collage/RVStitchEditTarget.h"

class RVPopupButton;
class RVStitchConfiguration;

/// Posted when the cell menu has deleted a photo.
inline const QString kStitchItemIsDeleted = QStringLiteral("kStitchItemIsDeleted");
/// Posted when the user turns to a cell of the template collage.
inline const QString kStitchItemShowPopEdit = QStringLiteral("kStitchItemShowPopEdit");

/// Shows and edits one kind of collage. Its state belongs to the stitch record and outlives it. This base has what the
/// kinds share: the list of cells and the menu of the cell in focus.
class RVCollageView : public ui::View, public RVCollageCellDelegate, public RVStitchEditTarget {
public:
    using Images = std::vector<image::Image>;

    RVCollageConfig& config() const { return config_; }

    /// Takes a picture for each source, in source order.
    void fillCellImages(Images images);
    /// The same with thumbnails, while the pictures load.
    virtual void fillDefaultCellImages(Images thumbs) { fillCellImages(std::move(thumbs)); }

    /// Steps through the ready-made backgrounds.
    virtual void stepBackground(int steps) = 0;
    virtual void randAction() = 0;
    virtual void resetAction() {}
    /// Shows or hides the handles on the edges between cells.
    virtual void setEditingLayout(bool) {}

    void setPadding(double padding) override;
    void setRadius(double radius) override;

    /// Folds the menu away, or takes it away at once.
    void hidePopupEdit();
    void removePopupEdit();

    /// The collage as it is shown, at its full size. It takes the menu away.
    image::Image getFinalImage();
    virtual collage::FileFormat fileFormat() const { return collage::FileFormat::Jpeg; }

protected:
    RVCollageView(const QRectF& frame, RVStitchConfiguration& record, RVCollageConfig& config);

    virtual std::shared_ptr<RVCollageCell> makeCell() = 0;
    /// The cells have their pictures and are to be arranged as the state says.
    virtual void arrangeCells() = 0;
    virtual void applyPadding() = 0;
    virtual image::Image renderCollage() = 0;

    virtual void addValidPopupItem(RVPopupButton& menu);
    virtual void deleteCellAction(int position);

    /// Holds the cells.
    const std::shared_ptr<ui::View>& collageZone() const { return collageZone_; }
    /// By position.
    const std::vector<std::shared_ptr<RVCollageCell>>& cells() const { return cells_; }
    int cellCount() const { return int(cells_.size()); }
    /// False once the collage has been discarded, while the view is still on its way out.
    bool isLive() const { return cellCount() == config_.count(); }
    /// Exchanges two photos in the order; the cells are not moved.
    void changeCellOrder(int position, int anotherPosition);
    void applyRadius();
    void markDirty() { config_.isDirty = true; }
    /// Counts a choice made in the edit panel.
    void noteChoice(const QString& event, const QString& key, int index);

    /// Opens the menu at a point of the collage zone.
    void showPopupEdit(RVCollageCell& cell, QPointF point);
    /// The same, but folds the menu if it is this cell's.
    void togglePopupEdit(RVCollageCell& cell, QPointF point);
    /// Adds an item that acts on the position in focus.
    void addPopupItem(RVPopupButton& menu, const QString& icon, std::function<void(int)> action);

private:
    void replaceCellAction(int position);
    void mirrorCellAction(int position);

    RVStitchConfiguration& record_;
    RVCollageConfig& config_;
    std::shared_ptr<ui::View> collageZone_;
    std::vector<std::shared_ptr<RVCollageCell>> cells_;
    std::shared_ptr<RVPopupButton> cellEditPopupBtn_;
    std::shared_ptr<RVCollageCell> focusedCell_;
};
