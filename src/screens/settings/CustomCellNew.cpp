#include "screens/settings/CustomCellNew.h"

#include "controls/RVSwitch.h"
#include "platform/base/Localization.h"

namespace {

constexpr double kRowHeight = 44;
constexpr double kTitleHeight = 30;
constexpr QColor kLineColor{97, 97, 97};

class singleCellView final : public ui::View {
public:
    singleCellView(const QRectF& frame, RVSettingInfo row, Weak<tableCellDelegate> delegate)
        : View(frame), row_(std::move(row)), delegate_(std::move(delegate)) {
        addAt<ui::ImageView>(20, {28, 28})->setImage(image::Image::named(row_.icon));
        const auto caption = addAt<ui::Label>(125, {170, 40});
        caption->setText(localized(row_.name));
        caption->setFont(ui::font(14));
        caption->setNumberOfLines(2);

        switch (row_.type) {
        case RVSettingInfo::Type::Switch: addSwitch(); return;
        case RVSettingInfo::Type::Button: addButtonFace(); break;
        case RVSettingInfo::Type::Arrow:
            addAt<ui::ImageView>(width() - 13, {10, 15})->setImage(image::Image::named("arrow.png"));
            break;
        }
        add<ui::Button>(bounds())->onTap(this, [this] { delegate_.notify(&tableCellDelegate::didTapRow, row_); });
    }

private:
    template <typename T>
    std::shared_ptr<T> addAt(double centerX, QSizeF size) {
        return add<T>(QRectF({centerX - size.width() / 2, (height() - size.height()) / 2}, size));
    }

    void addSwitch() {
        RVSwitch* const control = addAt<RVSwitch>(width() - 45, {80, 30}).get();
        control->setOn(row_.setting() && *row_.setting());
        control->on(ui::Control::kValueChanged, this, [this, control] {
            if (delegate_ && !delegate_->switchValueChange(control->isOn(), row_))
                control->setOn(!control->isOn());
        });
    }

    void addButtonFace() {
        addAt<ui::ImageView>(width() - 45, {80, 30})->setImage(image::Image::named("setButn.png"));
        const auto text = addAt<ui::Label>(width() - 45, {80, 30});
        text->setText(localized(row_.btnText));
        text->setFont(ui::boldFont(14));
        text->setAlignment(Qt::AlignHCenter);
    }

    RVSettingInfo row_;
    Weak<tableCellDelegate> delegate_;
};

}  // namespace

CustomCellNew::CustomCellNew(const settings::Group& group, double width, const Weak<tableCellDelegate>& delegate) {
    setShowsSelection(false);
    const auto title = contentView().add<ui::Label>(QRectF(10, 0, 300, kTitleHeight), localized(group.name));
    title->setFont(ui::boldFont(15));

    const auto box = contentView().add<ui::View>(QRectF(5, kTitleHeight, width - 10, heightFor(group) - kTitleHeight));
    box->setBorder(1, kLineColor);
    box->setCornerRadius(10);
    double y = 0;
    for (const RVSettingInfo& row : group.rows) {
        if (y > 0)
            box->add<ui::View>(QRectF(0, y - 1, box->width(), 1))->setBackgroundColor(kLineColor);
        box->add<singleCellView>(QRectF(5, y, box->width() - 10, kRowHeight), row, delegate);
        y += kRowHeight;
    }
}

double CustomCellNew::heightFor(const settings::Group& group) {
    return kTitleHeight + kRowHeight * static_cast<double>(group.rows.size());
}
