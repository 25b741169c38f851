#include "screens/share/composer/keyboards/RVKUsefulExpressionsView.h"

#include "common/ImageTools.h"
#include "screens/share/composer/keyboards/DeleteKey.h"
#include "screens/share/composer/keyboards/StockPhrases.h"

namespace {

using Delegate = RVKUsefulExpressionsViewDelegate;

constexpr double kSidePanelWidth = 80;
constexpr double kRowHeight = 60;

class RVUsefulExpressionsTableViewCell : public ui::TableCell {
public:
    static inline const QString kIdentifier = QStringLiteral("RVUsefulExpressionsTableViewCell");

    RVUsefulExpressionsTableViewCell()
        : TableCell(kIdentifier), expressionLabel_(contentView().add<ui::Label>()),
          seperatorImageView_(
              contentView().add<ui::ImageView>(rvImageNamed("RVKSend_CellLine.png").stretchable(20, 0))) {
        setShowsSelection(false);
    }

    void setExpression(const QString& expression) { expressionLabel_->setText(expression); }

    void setSelected(bool selected) override {
        TableCell::setSelected(selected);
        expressionLabel_->setTextColor(selected ? QColor(177, 208, 255) : Qt::white);
    }

private:
    void layoutSubviews() override {
        TableCell::layoutSubviews();
        expressionLabel_->setFrame(bounds().adjusted(20, 0, -20, 0));
        seperatorImageView_->setFrame({0, height() - 1, width(), 1});
    }

    std::shared_ptr<ui::Label> expressionLabel_;
    std::shared_ptr<ui::ImageView> seperatorImageView_;
};

}  // namespace

RVKUsefulExpressionsView::RVKUsefulExpressionsView(double width)
    : View({0, 0, width, share::kKeyboardHeight}), expressionsArray_(share::stockPhrases()),
      myTable_(add<ui::TableView>(QRectF(0, 1, width - kSidePanelWidth, height()))) {
    setContents(rvImageNamed("RVKCustomKeyboard_KeyboardBG.png").stretchable(4, 4));
    myTable_->setBackgroundColor(Qt::transparent);
    myTable_->setSeparatorColor(Qt::transparent);
    myTable_->setRowHeight(kRowHeight);
    myTable_->setSource(this);

    const auto side = add<View>(QRectF(myTable_->width(), 0, kSidePanelWidth, height()));
    const auto editBtn = side->add<ui::Button>(QRectF(10, -1, 60, 60));
    editBtn->setBackgroundImage(rvImageNamed("RVKCustomKeyboard_EditBtn.png"));
    editBtn->onTap(this, [this] { delegate_.notify(&Delegate::usefulExpressionsViewDidTappedEditBtn); });
    side->add<share::DeleteKey>(
        QRectF(2, 246, 76, 50), "RVKCustomKeyboard_ExpressionsDeleteBtn",
        base::tied(this, [this] { delegate_.notify(&Delegate::usefulExpressionsViewDidTappedDeleteBtn); }));
    side->add<ui::ImageView>(QRectF(0, 0, 3, height()),
                             rvImageNamed("RVKCustomKeyboard_Seperator.png").stretchable(0, 1));
}

void RVKUsefulExpressionsView::refreshArray() {
    expressionsArray_ = share::stockPhrases();
    myTable_->deselectRow();
    myTable_->reloadData();
}

std::shared_ptr<ui::TableCell> RVKUsefulExpressionsView::cellForRow(ui::TableView& table, ui::IndexPath path) {
    const auto cell = table.reuseCell<RVUsefulExpressionsTableViewCell>(RVUsefulExpressionsTableViewCell::kIdentifier);
    cell->setExpression(expressionsArray_[path.row]);
    return cell;
}

void RVKUsefulExpressionsView::didSelectRow(ui::TableView&, ui::IndexPath path) {
    delegate_.notify(&Delegate::usefulExpressionsViewDidSelectedExpression, expressionsArray_[path.row]);
}
