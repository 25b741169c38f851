#include "platform/ui/Button.h"

#include "platform/image/Palette.h"

namespace ui {
namespace {

constexpr double kPressedAlpha = 0.6;
constexpr double kDisabledAlpha = 0.35;

/// The value for a state, else for its selection alone, else for its press or disabling alone, else the normal one.
template <typename T>
T valueFor(const std::map<unsigned, T>& values, unsigned state) {
    for (const unsigned candidate : {state, state & Button::kSelected, state & ~Button::kSelected, 0u}) {
        const auto found = values.find(candidate);
        if (found != values.end() && (candidate != 0 || state == 0))
            return found->second;
    }
    return values.contains(0) ? values.at(0) : T();
}

}  // namespace

Button::Button(const QRectF& frame)
    : Control(frame), backgroundView_(add<ImageView>(bounds())), imageView_(add<ImageView>()),
      titleLabel_(add<Label>()), titleColors_{{kNormal, palette::kText}} {
    backgroundView_->setAutoresizing(kFlexibleSize);
    titleLabel_->setFont(font(15));
    titleLabel_->setAlignment(Qt::AlignHCenter);
}

template <typename T>
void Button::assign(ByState<T>& values, unsigned state, const T& value, bool isNothing) {
    if (isNothing)
        values.erase(state);
    else
        values[state] = value;
    stateDidChange();
}

QString Button::title(unsigned state) const {
    return valueFor(titles_, state);
}

void Button::setTitle(const QString& title, unsigned state) {
    assign(titles_, state, title, title.isNull());
}

void Button::setTitleColor(const QColor& color, unsigned state) {
    assign(titleColors_, state, color, !color.isValid());
}

image::Image Button::image(unsigned state) const {
    return valueFor(images_, state);
}

void Button::setImage(const image::Image& image, unsigned state) {
    assign(images_, state, image, image.isNull());
}

image::Image Button::backgroundImage(unsigned state) const {
    return valueFor(backgrounds_, state);
}

void Button::setBackgroundImage(const image::Image& image, unsigned state) {
    assign(backgrounds_, state, image, image.isNull());
}

unsigned Button::state() const {
    return (isHighlighted() ? kHighlighted : kNormal) | (isEnabled() ? kNormal : kDisabled) |
           (isSelected() ? kSelected : kNormal);
}

void Button::setFont(const QFont& font) {
    titleLabel_->setFont(font);
    setNeedsLayout();
}

void Button::setContentInsets(const QMarginsF& insets) {
    contentInsets_ = insets;
    setNeedsLayout();
}

void Button::setTitleInsets(const QMarginsF& insets) {
    titleInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageInsets(const QMarginsF& insets) {
    imageInsets_ = insets;
    setNeedsLayout();
}

void Button::setContentAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    setNeedsLayout();
}

void Button::setDimsWhenHighlighted(bool dims) {
    dimsWhenHighlighted_ = dims;
    stateDidChange();
}

void Button::setDimsWhenDisabled(bool dims) {
    dimsWhenDisabled_ = dims;
    stateDidChange();
}

QSizeF Button::sizeThatFits(QSizeF) const {
    const QSizeF picture = imageView_->image().size();
    const QSizeF text = textSize(titleLabel_->text(), titleLabel_->font());
    const QSizeF content(picture.width() + text.width(), std::max(picture.height(), text.height()));
    return content.grownBy(contentInsets_).expandedTo(backgroundView_->image().size());
}

void Button::stateDidChange() {
    const unsigned now = state();
    backgroundView_->setImage(valueFor(backgrounds_, now));
    imageView_->setImage(valueFor(images_, now));
    titleLabel_->setText(valueFor(titles_, now));
    titleLabel_->setTextColor(valueFor(titleColors_, now));

    const auto hasOwnLook = [this](unsigned state) {
        return backgrounds_.contains(state) || images_.contains(state) || titleColors_.contains(state);
    };
    double alpha = 1;
    if (!isEnabled() && dimsWhenDisabled_ && !hasOwnLook(kDisabled))
        alpha = kDisabledAlpha;
    else if (isHighlighted() && dimsWhenHighlighted_ && !hasOwnLook(kHighlighted))
        alpha = kPressedAlpha;
    withoutAnimation([&] {
        backgroundView_->setAlpha(alpha);
        imageView_->setAlpha(alpha);
        titleLabel_->setAlpha(alpha);
    });
    setNeedsLayout();
}

void Button::layoutSubviews() {
    const QRectF content = bounds().marginsRemoved(contentInsets_);
    const QRectF imageArea = content.marginsRemoved(imageInsets_);
    const QRectF titleArea = content.marginsRemoved(titleInsets_);

    QSizeF picture = imageView_->image().size();
    if (!picture.isEmpty())
        picture.scale(picture.boundedTo(imageArea.size()).expandedTo({0, 0}), Qt::KeepAspectRatio);
    const double textRoom = std::max(0.0, titleArea.width() - picture.width());
    const QSizeF text = titleLabel_->sizeThatFits({textRoom, 0}).boundedTo({textRoom, height()});

    const double share = alignment_ & Qt::AlignLeft ? 0 : alignment_ & Qt::AlignRight ? 1 : 0.5;
    const auto start = [&](const QRectF& area) {
        return area.left() + (area.width() - picture.width() - text.width()) * share;
    };
    imageView_->setFrame({{start(imageArea), imageArea.center().y() - picture.height() / 2}, picture});
    titleLabel_->setFrame({{start(titleArea) + picture.width(), titleArea.center().y() - text.height() / 2}, text});
}

}  // namespace ui
