#pragma once

#include "controls/RVGridView.h"

namespace ui {
class Label;
}  // namespace ui

struct RVSelectViewItem;

/// An item of the picker: its icon with the name at the foot, and for an effect a frame that lights up when selected.
class RVSVCell : public RVGridViewCell {
public:
    static inline const QString kReuseIdentifier = QStringLiteral("RVSVCell");
    static constexpr QSizeF kSize{90, 92};

    RVSVCell();

    void show(const RVSelectViewItem& item, bool isForEffect);
    /// Curls the icon up like a page, with the same icon beneath it.
    void turnPage(ui::Completion completion);

    void selectedCell() override;
    void deselectCell() override;

private:
    std::shared_ptr<ui::View> page_;
    std::shared_ptr<ui::ImageView> icon_;
    std::shared_ptr<ui::Label> nameLabel_;
};
