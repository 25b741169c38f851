#pragma once

#include "platform/ui/TableCell.h"

namespace share {

/// A row of a chooser: a check mark and a name, over a line.
class ChooseCell : public ui::TableCell {
public:
    static inline const QString kIdentifier = QStringLiteral("cellID");

    bool isChecked() const { return checkImageView_->isHighlighted(); }
    void setIsChecked(bool checked) { checkImageView_->setHighlighted(checked); }
    void setShowsSeparator(bool shows) { seperatorImageView_->setHidden(!shows); }
    ui::Label& nameLabel() const { return *nameLabel_; }

protected:
    ChooseCell(const QString& uncheckedImage, const QString& checkedImage, double nameLeft);
    void layoutSubviews() override;

private:
    double nameLeft_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::ImageView> checkImageView_;
    std::shared_ptr<ui::ImageView> seperatorImageView_;
};

}  // namespace share
