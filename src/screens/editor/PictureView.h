#pragma once

#include "platform/ui/ImageView.h"
#include "screens/editor/Edits.h"

/// Shows its highlighted image for as long as a finger rests on it, if it takes touches.
class RVEditCustomImageView : public ui::ImageView {
public:
    using ImageView::ImageView;

    void touchesBegan(const ui::Touches&) override { setHighlighted(isUserInteractionEnabled()); }
    void touchesMoved(const ui::Touches&) override {}
    void touchesEnded(const ui::Touches&) override { setHighlighted(false); }
    void touchesCancelled(const ui::Touches&) override { setHighlighted(false); }
};

namespace editor {

/// The photo in the middle of the edit screen, as large as fits its box.
class PictureView : public RVEditCustomImageView {
public:
    /// `box` is in the superview.
    explicit PictureView(const QRectF& box) : RVEditCustomImageView(box), box_(box) {}

    /// `shape` gives the proportions, which a small copy only comes close to.
    void show(const image::Image& edited, const image::Image& unedited, QSizeF shape);
    void growIn();
    /// Shows how the picture came to lie as it does now.
    void animateTurn(Turn turn, QSizeF sizeBefore, std::function<void()> ended);
    bool isTurning() const { return turning_; }

private:
    QRectF box_;
    bool turning_ = false;
};

}  // namespace editor
