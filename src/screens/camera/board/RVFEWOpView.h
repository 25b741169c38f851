#pragma once

#include "platform/base/Timer.h"
#include "platform/device/Hardware.h"
#include "platform/ui/View.h"

namespace ui {
class ImageView;
class PanGesture;
}  // namespace ui

class RVFEWOpView;

/// Points run from 0 to 1 over the view.
class RVFEWOpViewDelegate {
public:
    virtual void fewViewVisibleChanged(RVFEWOpView&, bool /*visible*/) {}
    /// The drag of a mark has begun, or the last one has ended.
    virtual void fewViewStartAction(RVFEWOpView&, bool /*started*/) {}
    /// A tap has placed focus and exposure together.
    virtual void fewViewFePosChanged(RVFEWOpView&, QPointF) {}
    virtual void fewViewFocusPosChanged(RVFEWOpView&, QPointF) {}
    virtual void fewViewExposurePosChanged(RVFEWOpView&, QPointF) {}

protected:
    ~RVFEWOpViewDelegate() = default;
};

/// Shows where the camera focuses and meters. A tap places the marks and a drag moves one; they go away by themselves.
/// Other touches travel on to the superview.
class RVFEWOpView : public ui::View {
public:
    enum class State { Focus, Exposure, FocusAndExposure, AutoFocus, Hidden, Overview };

    /// Taps nearer to the edge than this were meant for a control.
    static constexpr QRectF kTapArea{40, 40, 934, 688};

    explicit RVFEWOpView(const QRectF& frame);

    void setDelegate(Weak<RVFEWOpViewDelegate> delegate) { delegate_ = std::move(delegate); }

    /// What the camera can do. A mark that it has no use for stays hidden from the next change of state on.
    void setSupportFocus(bool supported) { focus_.supported = supported; }
    void setSupportExposure(bool supported) { exposure_.supported = supported; }
    /// What the user may place. Both cancel a pending hide.
    void setEnableManipulateFocus(bool enabled);
    void setEnableManipulateExposure(bool enabled);

    /// In the view's coordinates.
    void setFocusMarkPos(QPointF point);
    void setExposureMarkPos(QPointF point);

    State curState() const { return state_; }
    void setCurState(State state);
    /// Shows the marks for a moment, where they are.
    void showTime();
    void hide() { setCurState(State::Hidden); }

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated);

    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;

private:
    struct Mark {
        std::shared_ptr<ui::ImageView> view;
        std::shared_ptr<ui::ImageView> label;
        bool supported = true;
        bool placeable = false;
        bool dragged = false;
    };

    Mark addMark(const QString& picture, const QString& label);
    void showMarks(bool focus, bool exposure, bool autoFocus);
    void showFocusAnim();
    void tapAction(QPointF location);
    void drag(Mark& mark, ui::PanGesture& pan);
    void setDragged(Mark& mark, bool dragged);
    bool isDragging() const { return focus_.dragged || exposure_.dragged; }
    QPointF pointOf(const Mark& mark) const;
    void report(const Mark& mark);
    void startAutoHide();

    Weak<RVFEWOpViewDelegate> delegate_;
    Mark focus_;
    Mark exposure_;
    std::shared_ptr<ui::ImageView> autoFocusMark_;
    State state_ = State::Hidden;
    base::Timer autoHideTimer_{this};
};
