#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/GestureRecognizer.h"

#include <deque>

namespace ui {

class TapGesture : public GestureRecognizer {
public:
    void setTapsRequired(int taps) { tapsRequired_ = taps; }
    int tapsRequired() const { return tapsRequired_; }

private:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void reset() override;
    bool outlasts(const GestureRecognizer& rival) const override;

    int tapsRequired_ = 1;
    int taps_ = 0;
    base::Timer timeout_{this};
};

/// Begins when a finger has rested long enough, and then follows it.
class LongPressGesture : public GestureRecognizer {
public:
    void setMinimumDuration(double seconds) { minimumDuration_ = seconds; }
    void setAllowableMovement(double points) { allowableMovement_ = points; }

private:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches&) override { endOrFail(); }
    void reset() override { timer_.stop(); }

    double minimumDuration_ = 0.5;
    double allowableMovement_ = kTouchSlop;
    base::Timer timer_{this};
};

/// A quick, straight stroke, as seen in its view's coordinates.
class SwipeGesture : public GestureRecognizer {
public:
    enum Direction : unsigned { kRight = 1, kLeft = 2, kUp = 4, kDown = 8 };

    unsigned directions() const { return directions_; }
    void setDirections(unsigned directions) { directions_ = directions; }

private:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches&) override { endOrFail(); }

    unsigned directions_ = kRight;
    double startTime_ = 0;
};

class PanGesture : public GestureRecognizer {
public:
    void setTouchLimits(int fewest, int most);

    /// How far the fingers have travelled, in a view's coordinates; null stands for the window.
    QPointF translation(const View* in) const;
    void setTranslation(QPointF translation, const View* in);
    /// In points a second; zero when the fingers have come to rest.
    QPointF velocity(const View* in) const;

private:
    struct Sample {
        double time;
        QPointF step;
    };

    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void reset() override;
    bool manipulates() const override { return true; }

    int fewestTouches_ = 1;
    int mostTouches_ = kNotFound;
    QPointF translation_;
    std::deque<Sample> recent_;
};

/// Follows the line between two fingers.
class TwoFingerGesture : public GestureRecognizer {
protected:
    /// Takes in the line's last move, and answers whether enough has happened for the gesture to begin.
    virtual bool follow(QPointF before, QPointF after) = 0;

private:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    bool manipulates() const override { return true; }

    QPointF line_;
};

class PinchGesture : public TwoFingerGesture {
public:
    /// Since the fingers landed, or since it was last set.
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }

private:
    bool follow(QPointF before, QPointF after) override;
    void reset() override { scale_ = 1; }

    double scale_ = 1;
};

class RotationGesture : public TwoFingerGesture {
public:
    /// Radians, clockwise, since the fingers landed or since it was last set.
    double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians; }

private:
    bool follow(QPointF before, QPointF after) override;
    void reset() override { rotation_ = 0; }

    double rotation_ = 0;
};

}  // namespace ui
