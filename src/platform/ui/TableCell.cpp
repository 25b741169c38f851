#include "platform/ui/TableCell.h"

#include "platform/image/Palette.h"
#include "platform/ui/Glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {
namespace {

constexpr double kPadding = 12;
constexpr double kGroupRadius = 10;
constexpr double kGroupLightening = 0.045;

/// A rectangle that is round only at the ends of its group.
QPainterPath groupOutline(const QRectF& rect, bool first, bool last) {
    QPainterPath rounded;
    rounded.addRoundedRect(rect.adjusted(0, first ? 0 : -kGroupRadius, 0, last ? 0 : kGroupRadius), kGroupRadius,
                           kGroupRadius);
    QPainterPath own;
    own.addRect(rect);
    return rounded & own;
}

}  // namespace

TableCell::TableCell(QString reuseIdentifier)
    : View({0, 0, 320, 44}), reuseIdentifier_(std::move(reuseIdentifier)), contentView_(add<View>(bounds())) {}

ImageView& TableCell::imageView() {
    if (!imageView_) {
        imageView_ = contentView_->add<ImageView>();
        imageView_->setContentMode(ContentMode::AspectFit);
    }
    setNeedsLayout();
    return *imageView_;
}

Label& TableCell::textLabel() {
    if (!textLabel_)
        textLabel_ = contentView_->add<Label>();
    setNeedsLayout();
    return *textLabel_;
}

Label& TableCell::detailTextLabel() {
    if (!detailTextLabel_) {
        detailTextLabel_ = contentView_->add<Label>();
        detailTextLabel_->setFont(font(15));
        detailTextLabel_->setTextColor(palette::kMuted);
        detailTextLabel_->setAlignment(Qt::AlignRight);
    }
    setNeedsLayout();
    return *detailTextLabel_;
}

void TableCell::replace(std::shared_ptr<View>& slot, std::shared_ptr<View> view, int index) {
    if (slot == view && (!view || view->superview() == this))
        return;
    if (slot && slot->superview() == this)
        slot->removeFromSuperview();
    slot = std::move(view);
    insertSubview(slot, index);
    setNeedsLayout();
}

void TableCell::setAccessory(Accessory accessory) {
    const Glyph glyph = accessory == Accessory::Checkmark ? Glyph::Checkmark : Glyph::Disclosure;
    setAccessoryView(accessory == Accessory::None ? nullptr : std::make_shared<ImageView>(glyphImage(glyph)));
}

void TableCell::setAccessoryView(std::shared_ptr<View> view) {
    replace(accessoryView_, std::move(view));
}

void TableCell::setBackgroundView(std::shared_ptr<View> view) {
    replace(backgroundView_, std::move(view), 0);
}

void TableCell::setEditingControls(std::shared_ptr<View> leading, std::shared_ptr<View> trailing) {
    replace(leadingControl_, std::move(leading));
    replace(trailingControl_, std::move(trailing));
}

void TableCell::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected)
        setNeedsDisplay();
}

void TableCell::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted)
        setNeedsDisplay();
}

void TableCell::place(const Placement& placement) {
    if (std::exchange(placement_, placement) != placement) {
        setNeedsDisplay();
        setNeedsLayout();
    }
    layOutFrame();
}

void TableCell::layoutSubviews() {
    layOutFrame();
    layOutUsualParts();
}

void TableCell::layOutFrame() {
    QRectF content = bounds().adjusted(placement_.margin, 0, -placement_.margin, 0);
    if (backgroundView_)
        backgroundView_->setFrame(content);
    content.setRight(bounds().right() - std::max(placement_.margin, placement_.indexWidth));
    if (leadingControl_) {
        leadingControl_->setFrame({content.left(), 0, leadingControl_->width(), height()});
        content.setLeft(leadingControl_->frame().right());
    }
    if (accessoryView_)
        accessoryView_->setHidden(trailingControl_ != nullptr);
    if (View* trailing = trailingControl_ ? trailingControl_.get() : accessoryView_.get()) {
        content.setRight(content.right() - kPadding - trailing->frame().width());
        trailing->setCenter({content.right() + trailing->frame().width() / 2, height() / 2});
    }
    contentView_->setFrame(content);
}

void TableCell::layOutUsualParts() {
    QRectF rest = contentView_->bounds().adjusted(kPadding, 0, -kPadding, 0);
    if (imageView_ && imageView_->image()) {
        QSizeF size = imageView_->image().size();
        size.scale(size.boundedTo({rest.width(), height() - 4}), Qt::KeepAspectRatio);
        imageView_->setFrame(placeContent(size, rest, ContentMode::Left));
        rest.setLeft(rest.left() + size.width() + kPadding);
    }
    if (detailTextLabel_) {
        const double width = std::min(rest.width() / 2, detailTextLabel_->sizeThatFits({}).width());
        detailTextLabel_->setFrame({rest.right() - width, 0, width, height()});
        rest.setRight(rest.right() - width);
    }
    if (textLabel_)
        textLabel_->setFrame(rest);
}

void TableCell::draw(QPainter& painter, const QRectF& bounds) {
    const QRectF row = bounds.adjusted(placement_.margin, 0, -placement_.margin, 0);
    const bool lit = showsSelection_ && (selected_ || highlighted_);
    // A wash of white shows on the ground and on a panel alike.
    const QColor fill = lit ? palette::kPressed : QColor::fromRgbF(1, 1, 1, kGroupLightening);
    if (placement_.grouped && !backgroundView_)
        painter.fillPath(groupOutline(row, placement_.first, placement_.last), fill);
    else if (lit)
        painter.fillRect(row, fill);
    if (!placement_.grouped || !placement_.last)
        painter.fillRect(QRectF(row.left() + kPadding, row.bottom() - 1, row.width() - kPadding, 1),
                         placement_.separator);
}

}  // namespace ui
