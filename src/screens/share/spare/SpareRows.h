#pragma once

#include "platform/ui/TableCell.h"
#include "platform/ui/TextInput.h"

// Rows that are ready for the share screens. None of those uses them at present.

class RVKFeatureTextViewCell;

class RVKFeatureTextViewCellDelegate {
public:
    virtual ~RVKFeatureTextViewCellDelegate() = default;
    virtual void rvkFeatureTextViewCellDidClicked(RVKFeatureTextViewCell&) {}
    virtual void rvkFeatureTextViewCellDidEndEditing(RVKFeatureTextViewCell&) {}
};

/// A setting that takes several lines of text.
class RVKFeatureTextViewCell : public ui::TableCell, public ui::TextDelegate {
public:
    explicit RVKFeatureTextViewCell(QString reuseIdentifier = {});

    ui::TextView& textView() const { return *textView_; }
    void setDelegate(Weak<RVKFeatureTextViewCellDelegate> delegate) { delegate_ = std::move(delegate); }

    void textDidBeginEditing(ui::TextInput&) override;
    void textDidEndEditing(ui::TextInput&) override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::TextView> textView_;
    Weak<RVKFeatureTextViewCellDelegate> delegate_;
};

/// A network's logo and name on a band.
class RVKRVKQuickShareTableCell : public ui::TableCell {
public:
    explicit RVKRVKQuickShareTableCell(QString reuseIdentifier = {});

    void setLogoImage(image::Image logo) { logo_->setImage(std::move(logo)); }
    void setBackgroundImage(image::Image band) { band_->setImage(std::move(band)); }
    void setSnsName(const QString& name) { snsNameLabel_->setText(name); }
    ui::Label& snsNameLabel() const { return *snsNameLabel_; }
    void setLeftPadding(double padding);

protected:
    void layoutSubviews() override;

private:
    double leftPadding_ = 30;
    std::shared_ptr<ui::ImageView> band_;
    std::shared_ptr<ui::ImageView> logo_;
    std::shared_ptr<ui::Label> snsNameLabel_;
};
