#pragma once

#include "collage/RVCollageConfig.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/ImageView.h"

class RVCollageCell;

/// Points are in the cell's superview.
class RVCollageCellDelegate {
public:
    virtual ~RVCollageCellDelegate() = default;

    /// The user has moved, zoomed or turned the picture.
    virtual void cellIsChanged(RVCollageCell&) {}
    virtual void cellIsSingleTapped(RVCollageCell&, QPointF) {}
    virtual void cellIsDoubleTapped(RVCollageCell&) {}
    /// Putting the cell into the dragging state makes it follow the finger, and brings the next two calls.
    virtual void cellIsLongPressed(RVCollageCell&) {}
    virtual void cellIsDragged(RVCollageCell&, QPointF) {}
    virtual void cellFinishDrag(RVCollageCell&, QPointF) {}
};

/// One photo of a collage. Its tag is its position.
class RVCollageCell : public ui::View {
public:
    enum class State { Normal, Selected, DropTarget, Dragging };

    State state() const { return state_; }
    void setState(State state);

    void setContentImage(image::Image picture) { contentImageView_->setImage(std::move(picture)); }
    /// No more than half of the shorter side is used.
    virtual void setCellRadius(double radius) { setCornerRadius(radius); }
    /// Shows the state's mirrors and turns, and stays in its place.
    virtual void applyTransform(const RVCollageCellConfig& config);

protected:
    enum Abilities : unsigned { kDoubleTap = 1, kLongPress = 2, kStateBorder = 4 };

    /// Every cell takes a single tap. The subclass puts the picture's view into the tree.
    RVCollageCell(Weak<RVCollageCellDelegate> delegate, unsigned abilities);

    const std::shared_ptr<ui::ImageView>& contentImageView() const { return contentImageView_; }
    void reportChange() { delegate_.notify(&RVCollageCellDelegate::cellIsChanged, *this); }

private:
    void followLongPress(const ui::LongPressGesture& press);

    Weak<RVCollageCellDelegate> delegate_;
    std::shared_ptr<ui::ImageView> contentImageView_ = std::make_shared<ui::ImageView>();
    std::shared_ptr<ui::View> dragMask_;
    State state_ = State::Normal;
    bool hasStateBorder_;
    QPointF dragAnchorPoint_;
};
