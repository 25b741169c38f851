#include "platform/ui/View.h"

#include "platform/ui/Compositor.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Track.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QPainter>

namespace ui {
namespace {

constexpr double kFaintestTouchableAlpha = 0.01;

bool isFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

/// Shares a change of the superview's length among the flexible ones of (margin, length, margin), in proportion.
std::pair<double, double> flexed(double start, double length, double oldTotal, double newTotal, unsigned flags) {
    const std::array parts{start, length, oldTotal - start - length};
    std::array<double, 3> weights{};
    for (size_t i = 0; i < parts.size(); ++i)
        weights[i] = flags & (1u << i) ? std::max(parts[i], 1e-9) : 0;
    const double sum = weights[0] + weights[1] + weights[2];
    const double growth = sum > 0 ? (newTotal - oldTotal) / sum : 0;
    return {start + weights[0] * growth, std::max(0.0, length + weights[1] * growth)};
}

}  // namespace

QPointF Touch::location(const View* in) const {
    return in ? in->mapFrom(nullptr, position) : position;
}

QPointF Touch::previousLocation(const View* in) const {
    return in ? in->mapFrom(nullptr, previousPosition) : previousPosition;
}

QRectF placeContent(QSizeF content, const QRectF& area, ContentMode mode) {
    if (mode == ContentMode::ScaleToFill || content.isEmpty())
        return area;
    if (mode == ContentMode::AspectFit || mode == ContentMode::AspectFill)
        content.scale(area.size(),
                      mode == ContentMode::AspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    QRectF place({}, content);
    place.moveCenter(area.center());
    switch (mode) {
    case ContentMode::Top: place.moveTop(area.top()); break;
    case ContentMode::Bottom: place.moveBottom(area.bottom()); break;
    case ContentMode::Left: place.moveLeft(area.left()); break;
    case ContentMode::Right: place.moveRight(area.right()); break;
    case ContentMode::TopLeft: place.moveTopLeft(area.topLeft()); break;
    default: break;
    }
    return place;
}

View::View(const QRectF& frame) {
    look_.center = frame.normalized().center();
    look_.bounds.setSize(frame.normalized().size());
}

View::~View() {
    for (const auto& subview : subviews_)
        subview->superview_ = nullptr;
}

template <typename T>
bool View::change(T Appearance::*property, const QString& key, const T& value) {
    if (look_.*property == value)
        return false;
    const auto running = std::ranges::find(tracks_, key, &Track::key);
    if (const auto& run = AnimationRun::current()) {
        const T from = running != tracks_.end() ? presentation().*property : look_.*property;
        addTrack({key, run, [=](Appearance& look, double t) { look.*property = interpolate(from, value, t); }});
    } else if (running != tracks_.end()) {
        running->apply = nullptr;
    }
    look_.*property = value;
    setNeedsDisplay();
    return true;
}

template <typename T>
void View::restyle(T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    setNeedsDisplay();
}

QTransform View::toSuperview(const Appearance& look) const {
    const QRectF& bounds = look.bounds;
    return QTransform::fromTranslate(-bounds.x() - anchor_.x() * bounds.width(),
                                     -bounds.y() - anchor_.y() * bounds.height()) *
           look.transform * QTransform::fromTranslate(look.center.x(), look.center.y());
}

QRectF View::frame() const {
    // Without a transform the size must come back exactly as it was set.
    if (look_.transform.isIdentity())
        return {center() - QPointF(anchor_.x() * width(), anchor_.y() * height()), size()};
    return toSuperview(look_).mapRect(bounds());
}

void View::setFrame(const QRectF& frame) {
    const QRectF wanted = frame.normalized();
    const bool plain = look_.transform.isIdentity();
    setBounds({bounds().topLeft(), plain ? wanted.size() : look_.transform.inverted().mapRect(wanted).size()});
    const QPointF anchorToMiddle((0.5 - anchor_.x()) * width(), (0.5 - anchor_.y()) * height());
    setCenter(wanted.center() - look_.transform.map(anchorToMiddle));
}

void View::setBounds(const QRectF& bounds) {
    const QRectF old = look_.bounds;
    if (!isFinite(bounds.bottomRight()) || !change(&Appearance::bounds, QStringLiteral("bounds"), bounds.normalized()))
        return;
    if (old.size() != size()) {
        setNeedsLayout();
        if (autoresizesSubviews_) {
            for (const auto& subview : std::vector(subviews_))
                subview->autoresize(old.size(), size());
        }
    }
    boundsDidChange(old);
}

void View::autoresize(QSizeF oldSuperSize, QSizeF newSuperSize) {
    if (!autoresizing_)
        return;
    const QRectF old = frame();
    const auto [x, width] = flexed(old.x(), old.width(), oldSuperSize.width(), newSuperSize.width(), autoresizing_);
    const auto [y, height] =
        flexed(old.y(), old.height(), oldSuperSize.height(), newSuperSize.height(), autoresizing_ / kFlexibleTopMargin);
    setFrame({x, y, width, height});
}

void View::setCenter(QPointF center) {
    if (isFinite(center))
        change(&Appearance::center, QStringLiteral("position"), center);
}

void View::setTransform(const QTransform& transform) {
    if (isFinite(transform.map(QPointF(1, 1))))
        change(&Appearance::transform, QStringLiteral("transform"), transform);
}

void View::setAnchorPoint(QPointF anchor) {
    restyle(anchor_, anchor);
}

QTransform View::toRoot() const {
    return superview_ ? toSuperview(look_) * superview_->toRoot() : toSuperview(look_);
}

QTransform View::transformTo(const View* other) const {
    return other ? toRoot() * other->toRoot().inverted() : toRoot();
}

int View::indexOf(const View& subview) const {
    return static_cast<int>(std::ranges::find(subviews_, &subview, &std::shared_ptr<View>::get) - subviews_.begin());
}

void View::addSubview(std::shared_ptr<View> view) {
    insertSubview(std::move(view), kNotFound);
}

void View::insertSubview(std::shared_ptr<View> view, int index) {
    if (!view)
        return;
    View* const previous = view->superview_;
    if (previous) {
        previous->subviews_.erase(previous->subviews_.begin() + previous->indexOf(*view));
        if (view->window_)
            view->window_->damage(view->paintedArea_);
    }
    subviews_.insert(subviews_.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(subviews_)), view);
    view->superview_ = this;
    view->setNeedsDisplay();
    if (previous == this)
        return;
    setNeedsLayout();
    view->moveToWindow(window_);
    view->didMoveToSuperview();
}

void View::insertSubviewBelow(std::shared_ptr<View> view, const View& sibling) {
    const int index = indexOf(sibling);
    const bool leavesGapBelow = view && indexOf(*view) < index;
    insertSubview(std::move(view), index - leavesGapBelow);
}

void View::insertSubviewAbove(std::shared_ptr<View> view, const View& sibling) {
    const int index = indexOf(sibling);
    const bool leavesGapBelow = view && indexOf(*view) <= index;
    insertSubview(std::move(view), index + 1 - leavesGapBelow);
}

void View::bringSubviewToFront(View& view) {
    if (view.superview_ == this && subviews_.back().get() != &view)
        addSubview(subviews_[indexOf(view)]);
}

void View::sendSubviewToBack(View& view) {
    if (view.superview_ == this)
        insertSubview(subviews_[indexOf(view)], 0);
}

void View::removeFromSuperview() {
    const auto self = retained(this);
    if (window_ && superview_) {
        window_->damage(paintedArea_);
        moveToWindow(nullptr);
    }
    // Leaving the window runs other people's code, which may have removed us already.
    if (View* const parent = std::exchange(superview_, nullptr)) {
        parent->subviews_.erase(parent->subviews_.begin() + parent->indexOf(*this));
        parent->setNeedsLayout();
        didMoveToSuperview();
    }
}

void View::removeAllSubviews() {
    for (const auto& subview : std::vector(subviews_))
        subview->removeFromSuperview();
}

void View::moveToWindow(Window* window) {
    if (window_ == window)
        return;
    const auto controller = controller_.lock();
    if (controller)
        controller->viewWillMoveToWindow(window);
    willMoveToWindow(window);
    if (!window && isFirstResponder()) {
        resignFirstResponder();
        Responder::resignFirstResponder();
    }
    window_ = window;
    setNeedsDisplay();
    for (const auto& subview : std::vector(subviews_)) {
        if (subview->superview_ == this)
            subview->moveToWindow(window_);
    }
    didMoveToWindow();
    if (controller)
        controller->viewDidMoveToWindow(window);
}

bool View::isDescendantOf(const View& ancestor) const {
    return this == &ancestor || (superview_ && superview_->isDescendantOf(ancestor));
}

View* View::viewWithTag(int tag) {
    if (tag_ == tag)
        return this;
    for (const auto& subview : subviews_) {
        if (View* found = subview->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

ViewController* View::controller() const {
    return controller_.get();
}

Responder* View::nextResponder() const {
    if (ViewController* owner = controller())
        return owner;
    return superview_;
}

void View::setHidden(bool hidden) {
    restyle(hidden_, hidden);
}

bool View::isShown() const {
    return window_ && !hidden_ && alpha() > kFaintestTouchableAlpha && (!superview_ || superview_->isShown());
}

void View::setAlpha(double alpha) {
    change(&Appearance::alpha, QStringLiteral("opacity"), alpha > 0 ? std::min(alpha, 1.0) : 0.0);
}

void View::setBackgroundColor(const QColor& color) {
    change(&Appearance::background, QStringLiteral("backgroundColor"), color.isValid() ? color : Qt::transparent);
}

void View::setBackgroundPattern(const image::Image& pattern) {
    restyle(pattern_, pattern.tiled());
}

void View::setContents(image::Image contents) {
    restyle(contents_, std::move(contents));
}

void View::setContentMode(ContentMode mode) {
    restyle(contentMode_, mode);
}

void View::setClipsToBounds(bool clips) {
    restyle(clips_, clips);
}

void View::setCornerRadius(double radius) {
    restyle(cornerRadius_, radius > 0 ? radius : 0.0);
}

void View::setBorder(double width, const QColor& color) {
    restyle(borderWidth_, width);
    restyle(borderColor_, color);
}

void View::setShadow(const Shadow& shadow) {
    shadow_ = shadow;
    setNeedsDisplay();
}

void View::setMask(image::Image mask) {
    restyle(mask_, std::move(mask));
}

void View::setNeedsDisplay() {
    damaged_ = true;
    if (window_)
        window_->scheduleUpdate();
}

void View::render(QPainter& painter) {
    layoutIfNeeded();
    Compositor::renderModel(*this, painter);
}

QImage View::snapshot(double scale) {
    const auto pixels = [scale](double points) { return static_cast<int>(std::ceil(points * scale - 1e-6)); };
    QImage picture(pixels(width()), pixels(height()), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    render(painter);
    return picture;
}

void View::setNeedsLayout() {
    needsLayout_ = true;
    if (window_)
        window_->scheduleUpdate();
}

void View::layoutIfNeeded() {
    if (needsLayout_) {
        const auto controller = controller_.lock();
        if (controller)
            controller->viewWillLayoutSubviews();
        layoutSubviews();
        // What a view asks for while it lays itself out, by adding subviews for one, is done by then.
        needsLayout_ = false;
        if (controller)
            controller->viewDidLayoutSubviews();
    }
    if (!subviews_.empty()) {
        for (const auto& subview : std::vector(subviews_))
            subview->layoutIfNeeded();
    }
}

QSizeF View::sizeThatFits(QSizeF) const {
    return size();
}

void View::sizeToFit() {
    setFrameSize(sizeThatFits(size()));
}

void View::addTrack(Track track) {
    const auto old = std::ranges::find(tracks_, track.key, &Track::key);
    if (old != tracks_.end() && old->run == track.run) {
        *old = std::move(track);
        return;
    }
    removeAnimation(track.key);
    track.run->addView(*this);
    tracks_.push_back(std::move(track));
    setNeedsDisplay();
}

void View::removeTracks(const std::function<bool(const Track&)>& matches) {
    const auto removed = std::erase_if(tracks_, [&](const Track& track) {
        if (!matches(track))
            return false;
        if (!track.run->isOver())
            track.run->markInterrupted();
        return true;
    });
    if (removed > 0)
        setNeedsDisplay();
}

void View::dropFinishedTracks() {
    removeTracks([](const Track& track) { return track.run->isOver() && !track.holdsEnd; });
    setNeedsDisplay();
}

void View::addAnimation(const QString& key, Animation animation, Completion completion) {
    addTrack({key, std::make_shared<AnimationRun>(animation.timing, std::move(completion)), std::move(animation.apply),
              animation.holdsEnd});
}

bool View::hasAnimation(const QString& key) const {
    return std::ranges::find(tracks_, key, &Track::key) != tracks_.end();
}

void View::removeAnimation(const QString& key) {
    removeTracks([&](const Track& track) { return track.key == key; });
}

void View::removeAllAnimations() {
    removeTracks([](const Track&) { return true; });
}

void View::transition(const Transition& transition, const std::function<void()>& changes, Completion completion) {
    Track track{QStringLiteral("transition"),
                std::make_shared<AnimationRun>(Timing{transition.duration}, std::move(completion))};
    if (window_) {
        track.outgoing = {transition, snapshot(window_->pixelScale())};
        window_->noteTransition(transition.duration);
    }
    addTrack(std::move(track));
    withoutAnimation(changes);
}

Appearance View::presentation() const {
    Appearance look = look_;
    for (const Track& track : tracks_) {
        if (track.apply)
            track.apply(look, track.run->progress());
    }
    return look;
}

View* View::hitTest(QPointF point) {
    if (hidden_ || !interactive_ || alpha() <= kFaintestTouchableAlpha || !pointInside(point))
        return nullptr;
    View* const inner = hitTestSubviews(point);
    return inner ? inner : this;
}

View* View::hitTestSubviews(QPointF point) {
    if (hidden_ || !interactive_ || alpha() <= kFaintestTouchableAlpha)
        return nullptr;
    const std::vector candidates(subviews_.rbegin(), subviews_.rend());
    for (const auto& subview : candidates) {
        bool invertible = false;
        const QTransform toSubview = subview->toSuperview(subview->look_).inverted(&invertible);
        if (View* hit = invertible ? subview->hitTest(toSubview.map(point)) : nullptr)
            return hit;
    }
    return nullptr;
}

bool View::pointInside(QPointF point) const {
    return bounds().contains(point);
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    if (View* previous = recognizer->view())
        previous->removeGestureRecognizer(*recognizer);
    recognizer->view_ = this;
    recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer) {
    const auto found = std::ranges::find(recognizers_, &recognizer, &std::shared_ptr<GestureRecognizer>::get);
    if (found == recognizers_.end())
        return;
    (*found)->view_ = nullptr;
    recognizers_.erase(found);
}

bool View::endEditing() {
    const auto editor = retained(dynamic_cast<View*>(firstResponder()));
    return !editor || !editor->isDescendantOf(*this) || editor->resignFirstResponder();
}

}  // namespace ui
