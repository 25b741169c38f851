#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <map>

namespace ui {

/// A background picture with an image and a title side by side in its middle, each of which may differ by state.
/// Where a state has nothing of its own the normal look serves, dimmed when pressed or disabled.
class Button : public Control {
public:
    /// These combine.
    enum State : unsigned { kNormal = 0, kHighlighted = 1, kDisabled = 2, kSelected = 4 };

    explicit Button(const QRectF& frame = {});

    QString title(unsigned state = kNormal) const;
    void setTitle(const QString& title, unsigned state = kNormal);
    void setTitleColor(const QColor& color, unsigned state = kNormal);
    image::Image image(unsigned state = kNormal) const;
    void setImage(const image::Image& image, unsigned state = kNormal);
    image::Image backgroundImage(unsigned state = kNormal) const;
    void setBackgroundImage(const image::Image& image, unsigned state = kNormal);
    unsigned state() const;

    /// For the font, the lines, the content mode and the like; text, colour, picture and frames are the button's job.
    Label& titleLabel() const { return *titleLabel_; }
    ImageView& imageView() const { return *imageView_; }
    void setFont(const QFont& font);

    void setContentInsets(const QMarginsF& insets);
    void setTitleInsets(const QMarginsF& insets);
    void setImageInsets(const QMarginsF& insets);
    /// Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    void setContentAlignment(Qt::Alignment alignment);
    void setDimsWhenHighlighted(bool dims);
    void setDimsWhenDisabled(bool dims);

    QSizeF sizeThatFits(QSizeF limit) const override;

protected:
    void stateDidChange() override;
    void layoutSubviews() override;

private:
    template <typename T>
    using ByState = std::map<unsigned, T>;
    template <typename T>
    void assign(ByState<T>& values, unsigned state, const T& value, bool isNothing);

    std::shared_ptr<ImageView> backgroundView_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<Label> titleLabel_;
    ByState<QString> titles_;
    ByState<QColor> titleColors_;
    ByState<image::Image> images_;
    ByState<image::Image> backgrounds_;
    QMarginsF contentInsets_;
    QMarginsF titleInsets_;
    QMarginsF imageInsets_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    bool dimsWhenHighlighted_ = true;
    bool dimsWhenDisabled_ = true;
};

}  // namespace ui
