#pragma once

#include "platform/ui/TableCell.h"

/// One option of a list: a text of any number of lines, with a tick before it while it is chosen.
class RVKPopupViewTableCell : public ui::TableCell {
public:
    static inline const QString kIdentifier = QStringLiteral("RVKPopupViewTableCell");

    RVKPopupViewTableCell();

    /// `width` is that of the content view.
    static double heightFor(const QString& text, double width);

    ui::Label& valueLabel() const { return *valueLabel_; }
    bool isChecked() const { return !checkImageView_->isHidden(); }
    void setIsChecked(bool checked) { checkImageView_->setHidden(!checked); }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> valueLabel_;
    std::shared_ptr<ui::ImageView> checkImageView_;
};
