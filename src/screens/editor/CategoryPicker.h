#pragma once

#include "controls/RVCategorizedSelectView.h"

namespace editor {

/// The button at the left end of the row that shows the current category, and the list of all categories that opens
/// upwards from it. It covers the accessory bar and lies behind the row; while open, a tap anywhere on it closes it.
class CategoryPicker : public ui::PassThroughView {
public:
    /// It starts closed.
    CategoryPicker(std::vector<RVSelectViewItemInfo> categories, int current);

    bool isOpen() const { return !list_->isHidden(); }
    void setOpen(bool open);
    /// Folds the open list onto the button's square and out again, to be out of a flipping photo's way.
    void collapse(ui::Completion completion);
    void expand();

    /// Another category was tapped. The list stays open.
    base::Signal<int> picked;
    base::Signal<> openedOrClosed;

private:
    class CategoryButton;

    void changeEditCategory(int position);
    QRectF fullListFrame() const;

    std::vector<RVSelectViewItemInfo> categories_;
    int current_;
    std::shared_ptr<ui::Button> hideCategoryBtn_;
    std::shared_ptr<CategoryButton> categoryBtn_;
    std::shared_ptr<View> list_;
    std::vector<std::shared_ptr<CategoryButton>> listButtons_;
};

}  // namespace editor
