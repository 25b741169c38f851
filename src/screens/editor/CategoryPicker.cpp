#include "screens/editor/CategoryPicker.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "platform/image/Palette.h"
#include "screens/editor/Layout.h"

namespace editor {
namespace {

constexpr QRectF kSquare{0, kRow.top(), kRowHeight, kRowHeight};
constexpr double kCloseStripHeight = 20;
constexpr double kIconRise = 5;
constexpr double kCaptionSize = 14;
constexpr double kCaptionWidth = 98;
constexpr double kFoldDuration = 0.3;

}  // namespace

/// An icon with its caption right below.
class CategoryPicker::CategoryButton : public ui::Button {
public:
    explicit CategoryButton(const QRectF& frame) : Button(frame), caption_(add<ui::Label>()) {
        setImageInsets({0, -kIconRise, 0, kIconRise});
        caption_->setFont(ui::font(kCaptionSize));
        caption_->setAlignment(Qt::AlignHCenter);
    }

    void show(const RVSelectViewItemInfo& category, bool marked) {
        setImage(rvImageNamed(marked ? category.onIcon : category.icon));
        setImage(rvImageNamed(category.onIcon), kHighlighted);
        const QString text = localized(category.displayName);
        const bool wraps = text.contains(' ');
        caption_->setText(text);
        caption_->setTextColor(marked ? palette::kAccent : palette::kText);
        caption_->setNumberOfLines(wraps ? 2 : 1);
        const QSizeF size =
            wraps ? ui::textSize(text, caption_->font(), kCaptionWidth) : ui::textSize(text, caption_->font());
        const double top = (height() + image().size().height()) / 2 - kIconRise;
        caption_->setFrame({(width() - kCaptionWidth) / 2, top, kCaptionWidth, size.height()});
    }

private:
    std::shared_ptr<ui::Label> caption_;
};

CategoryPicker::CategoryPicker(std::vector<RVSelectViewItemInfo> categories, int current)
    : PassThroughView(kAccessoryBar), categories_(std::move(categories)), current_(current),
      hideCategoryBtn_(add<ui::Button>(bounds())), categoryBtn_(add<CategoryButton>(kSquare)),
      list_(add<View>(fullListFrame())) {
    hideCategoryBtn_->onTap(this, [this] { setOpen(false); });
    categoryBtn_->setBackgroundImage(rvImageNamed("stitchEditCategoryBg.png"));
    categoryBtn_->onTap(this, [this] { setOpen(true); });

    list_->setClipsToBounds(true);
    list_->setContents(rvImageNamed("editCataOpenBg.png").stretchable(0, kCloseStripHeight));
    for (int position = 0; position < std::ssize(categories_); ++position) {
        const QPointF origin(0, list_->height() - kRowHeight * (position + 1));
        const auto button = list_->add<CategoryButton>(QRectF(origin, kSquare.size()));
        button->show(categories_[position], position == current_);
        button->onTap(this, [this, position] { changeEditCategory(position); });
        listButtons_.push_back(button);
    }
    list_->add<ui::Button>(QRectF(0, 0, kSquare.width(), kCloseStripHeight))->onTap(this, [this] { setOpen(false); });
    setOpen(false);
}

void CategoryPicker::setOpen(bool open) {
    if (!categories_.empty())
        categoryBtn_->show(categories_.at(current_), false);
    categoryBtn_->setHidden(open);
    list_->setHidden(!open);
    hideCategoryBtn_->setHidden(!open);
    openedOrClosed();
}

void CategoryPicker::collapse(ui::Completion completion) {
    ui::animate(
        kFoldDuration, [this] { list_->setFrame(kSquare); }, std::move(completion));
}

void CategoryPicker::expand() {
    ui::animate(kFoldDuration, [this] { list_->setFrame(fullListFrame()); });
}

void CategoryPicker::changeEditCategory(int position) {
    if (position == current_)
        return setOpen(false);
    listButtons_[current_]->show(categories_[current_], false);
    current_ = position;
    listButtons_[current_]->show(categories_[current_], true);
    picked(position);
}

QRectF CategoryPicker::fullListFrame() const {
    const double length = kRowHeight * double(categories_.size()) + kCloseStripHeight;
    return {0, kSquare.bottom() - length, kSquare.width(), length};
}

}  // namespace editor
