#pragma once

#include "platform/image/Image.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Responder.h"

class QPainter;

namespace ui {

class GestureRecognizer;
class ViewController;
class Window;
struct Track;

enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center, Top, Bottom, Left, Right, TopLeft };

/// Where content of a size is drawn in a rectangle.
QRectF placeContent(QSizeF content, const QRectF& area, ContentMode mode);

/// Which margins and sides of a view give way when its superview changes size.
enum Autoresizing : unsigned {
    kFlexibleLeftMargin = 1,
    kFlexibleWidth = 2,
    kFlexibleRightMargin = 4,
    kFlexibleTopMargin = 8,
    kFlexibleHeight = 16,
    kFlexibleBottomMargin = 32,
    kFlexibleSize = kFlexibleWidth | kFlexibleHeight,
    kFlexibleMargins = kFlexibleLeftMargin | kFlexibleRightMargin | kFlexibleTopMargin | kFlexibleBottomMargin,
};

/// Cast by the view's rounded rectangle.
struct Shadow {
    QColor color = Qt::transparent;
    QPointF offset;
    double radius = 3;
};

/// A rectangle of the interface, which owns its subviews. For the main thread, and always made by std::make_shared or
/// add(). It starts clear, unclipped and open to touches.
class View : public Responder {
public:
    explicit View(const QRectF& frame = {});
    ~View() override;

    // Geometry. The frame is derived from the bounds, the centre and the transform.
    QRectF frame() const;
    void setFrame(const QRectF& frame);
    /// Its origin is the point of the content shown at the top left corner.
    QRectF bounds() const { return look_.bounds; }
    void setBounds(const QRectF& bounds);
    /// Where the anchor point lies in the superview.
    QPointF center() const { return look_.center; }
    void setCenter(QPointF center);
    /// About the anchor point. `a * b` applies a first.
    const QTransform& transform() const { return look_.transform; }
    void setTransform(const QTransform& transform);
    /// In fractions of the bounds; the middle unless it is changed, which moves the frame.
    QPointF anchorPoint() const { return anchor_; }
    void setAnchorPoint(QPointF anchor);

    /// Of the bounds.
    QSizeF size() const { return look_.bounds.size(); }
    double width() const { return look_.bounds.width(); }
    double height() const { return look_.bounds.height(); }
    /// These change one half of the frame.
    void setOrigin(QPointF origin) { setFrame({origin, frame().size()}); }
    void setFrameSize(QSizeF size) { setFrame({frame().topLeft(), size}); }

    /// Between our bounds and another view's; null stands for the window.
    QTransform transformTo(const View* other) const;
    QPointF mapTo(const View* other, QPointF point) const { return transformTo(other).map(point); }
    QRectF mapTo(const View* other, const QRectF& rect) const { return transformTo(other).mapRect(rect); }
    QPointF mapFrom(const View* other, QPointF point) const { return transformTo(other).inverted().map(point); }
    QRectF mapFrom(const View* other, const QRectF& rect) const { return transformTo(other).inverted().mapRect(rect); }

    // The tree. Later subviews lie in front. Adding a view takes it from where it was.
    View* superview() const { return superview_; }
    Window* window() const { return window_; }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(std::shared_ptr<View> view);
    void insertSubview(std::shared_ptr<View> view, int index);
    void insertSubviewBelow(std::shared_ptr<View> view, const View& sibling);
    void insertSubviewAbove(std::shared_ptr<View> view, const View& sibling);
    void bringSubviewToFront(View& view);
    void sendSubviewToBack(View& view);
    void removeFromSuperview();
    void removeAllSubviews();
    /// Also true of the view itself.
    bool isDescendantOf(const View& ancestor) const;

    /// Makes a subview: `label_ = add<Label>(QRectF(0, 0, 80, 20));`
    template <typename T, typename... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        auto view = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addSubview(view);
        return view;
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// This view or a descendant.
    View* viewWithTag(int tag);

    /// The controller whose own view this is.
    ViewController* controller() const;
    Responder* nextResponder() const override;

    // Looks.
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    /// In a window, and neither hidden nor transparent, nor inside a view that is.
    bool isShown() const;
    double alpha() const { return look_.alpha; }
    void setAlpha(double alpha);
    QColor backgroundColor() const { return look_.background; }
    void setBackgroundColor(const QColor& color);
    /// Repeats a picture over the background.
    void setBackgroundPattern(const image::Image& pattern);
    /// A picture between the background and what draw() adds.
    const image::Image& contents() const { return contents_; }
    void setContents(image::Image contents);
    void setContents(QImage contents) { setContents(image::Image(std::move(contents))); }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    bool clipsToBounds() const { return clips_; }
    void setClipsToBounds(bool clips);
    /// Rounds the background, the border and the clip.
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    /// Inside the bounds, over the subviews.
    double borderWidth() const { return borderWidth_; }
    QColor borderColor() const { return borderColor_; }
    void setBorder(double width, const QColor& color);
    void setShadow(const Shadow& shadow);
    /// Shows the view and its subviews only where the picture, drawn over the bounds, is opaque.
    void setMask(image::Image mask);

    /// Has the view drawn again.
    void setNeedsDisplay();
    /// Draws the view and its subviews as their getters describe them, with the top left corner of the bounds at the
    /// painter's origin. The view's own transform plays no part.
    void render(QPainter& painter);
    /// The same into a new picture, at `scale` pixels to a point. Fractional sizes round up.
    QImage snapshot(double scale = 1);

    // Layout. It happens on a later turn of the loop, for views that are in a window.
    void setNeedsLayout();
    void layoutIfNeeded();
    unsigned autoresizing() const { return autoresizing_; }
    void setAutoresizing(unsigned flags) { autoresizing_ = flags; }
    void setAutoresizesSubviews(bool resizes) { autoresizesSubviews_ = resizes; }
    virtual QSizeF sizeThatFits(QSizeF limit) const;
    void sizeToFit();

    // Animation; see also animate().
    /// Replaces any animation with the same key.
    void addAnimation(const QString& key, Animation animation, Completion completion = {});
    bool hasAnimation(const QString& key) const;
    bool isAnimating() const { return !tracks_.empty(); }
    void removeAnimation(const QString& key);
    void removeAllAnimations();
    /// Makes changes to the view's content, and shows them through a transition from a picture of how it was.
    void transition(const Transition& transition, const std::function<void()>& changes, Completion completion = {});
    /// How the view is drawn at this moment.
    Appearance presentation() const;

    // Input. Switching it off does not cancel touches in flight.
    bool isUserInteractionEnabled() const { return interactive_; }
    void setUserInteractionEnabled(bool enabled) { interactive_ = enabled; }
    /// Otherwise the view gets only the first of several fingers. Recognisers get them all.
    bool isMultipleTouchEnabled() const { return multipleTouch_; }
    void setMultipleTouchEnabled(bool enabled) { multipleTouch_ = enabled; }
    /// The view is never touched together with another.
    bool isExclusiveTouch() const { return exclusiveTouch_; }
    void setExclusiveTouch(bool exclusive) { exclusiveTouch_ = exclusive; }

    /// The front-most view under a point of our bounds that takes touches.
    virtual View* hitTest(QPointF point);
    /// Overriding it widens the view for touches, and for those of its subviews that stick out.
    virtual bool pointInside(QPointF point) const;

    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void removeGestureRecognizer(const GestureRecognizer& recognizer);
    /// Makes a recogniser whose action runs on behalf of `owner`:
    /// `addGesture<TapGesture>(this, [this](TapGesture& tap) { ... });`
    template <typename T>
    std::shared_ptr<T> addGesture(base::Owner owner, std::function<void(T&)> action) {
        auto recognizer = std::make_shared<T>();
        recognizer->addAction(std::move(owner), [action](GestureRecognizer& self) { action(static_cast<T&>(self)); });
        addGestureRecognizer(recognizer);
        return recognizer;
    }
    /// Asked of the touched view before any recogniser takes its touch away.
    virtual bool allowsGesture(const GestureRecognizer&) const { return true; }

    /// The mouse wheel, as the distance by which the content should move. False passes it to the superview.
    virtual bool scrollWheel(QPointF) { return false; }

    /// Makes the first responder resign, if it is this view or inside it.
    bool endEditing();

protected:
    /// Adds the view's own drawing, inside `bounds`, which differ from bounds() while they animate.
    virtual void draw(QPainter&, const QRectF& /*bounds*/) {}
    /// For marks that belong on the screen but not in a snapshot. It must leave the painter as it found it.
    virtual void drawOverSubviews(QPainter&, const QRectF& /*bounds*/) {}
    /// Called after the size has changed or a subview has come or gone, and after setNeedsLayout().
    virtual void layoutSubviews() {}
    /// Called at once, unlike layoutSubviews().
    virtual void boundsDidChange(const QRectF& /*old*/) {}
    virtual void willMoveToWindow(Window*) {}
    virtual void didMoveToWindow() {}
    virtual void didMoveToSuperview() {}

    /// hitTest() among the subviews alone, for a view that lets other touches fall through it.
    View* hitTestSubviews(QPointF point);

private:
    friend class AnimationRun;
    friend class Compositor;
    friend class ViewController;
    friend class Window;

    template <typename T>
    bool change(T Appearance::*property, const QString& key, const T& value);
    template <typename T>
    void restyle(T& field, T value);
    QTransform toSuperview(const Appearance& look) const;
    QTransform toRoot() const;
    void autoresize(QSizeF oldSuperSize, QSizeF newSuperSize);
    int indexOf(const View& subview) const;
    void moveToWindow(Window* window);
    void addTrack(Track track);
    void removeTracks(const std::function<bool(const Track&)>& matches);
    void dropFinishedTracks();

    Appearance look_;
    QPointF anchor_{0.5, 0.5};
    std::vector<Track> tracks_;

    View* superview_ = nullptr;
    Window* window_ = nullptr;
    Weak<ViewController> controller_;
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;

    image::Image pattern_;
    image::Image contents_;
    image::Image mask_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
    Shadow shadow_;

    int tag_ = 0;
    unsigned autoresizing_ = 0;
    bool autoresizesSubviews_ = true;
    bool hidden_ = false;
    bool clips_ = false;
    bool interactive_ = true;
    bool multipleTouch_ = false;
    bool exclusiveTouch_ = false;
    bool needsLayout_ = true;

    bool damaged_ = true;
    /// What the view and its subviews covered in the last frame, in the window.
    QRectF paintedArea_;
};

/// A view that only groups others: touches between its subviews fall through it.
class PassThroughView : public View {
public:
    using View::View;
    View* hitTest(QPointF point) override { return hitTestSubviews(point); }
};

}  // namespace ui
