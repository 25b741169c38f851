#include "platform/ui/Animation.h"

#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/ui/Track.h"
#include "platform/ui/View.h"

#include <numbers>

namespace ui {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

void runBlock(std::shared_ptr<AnimationRun> run, const std::function<void()>& changes) {
    std::swap(run, AnimationRun::current());
    if (changes)
        changes();
    std::swap(run, AnimationRun::current());
}

/// A transform as a scale, then a shear, then a turn, then a move.
struct Decomposed {
    explicit Decomposed(const QTransform& transform) : move(transform.dx(), transform.dy()) {
        const bool mirrorsX = transform.determinant() < 0 && transform.m11() < transform.m22();
        const double sign = mirrorsX ? -1 : 1;
        angle = std::atan2(sign * transform.m12(), sign * transform.m11());
        const QTransform unturned = transform * rotation(-angle);
        scale = {unturned.m11(), unturned.m22()};
        shear = unturned.m21();
    }

    QPointF move;
    QPointF scale;
    double shear;
    double angle;
};

}  // namespace

AnimationRun::AnimationRun(const Timing& timing, Completion completion)
    : timing_(timing), completion_(std::move(completion)), start_(base::now() + timing.delay) {
    if (timing_.repeatCount <= 0)
        timing_.repeatCount = 1;
    const double length = timing_.duration * timing_.repeatCount * (timing_.autoreverses ? 2 : 1);
    if (!std::isinf(length))
        end_.start(timing_.delay + length, [this] { finish(); });
}

AnimationRun::~AnimationRun() {
    if (completion_)
        base::post([completion = std::move(completion_), finished = views_.empty()] { completion(finished); });
}

std::shared_ptr<AnimationRun>& AnimationRun::current() {
    static std::shared_ptr<AnimationRun> open;
    return open;
}

double AnimationRun::progress() const {
    const double legs = timing_.repeatCount * (timing_.autoreverses ? 2 : 1);
    const double elapsed = base::now() - start_;
    if (elapsed < 0)
        return 0;
    if (over_ || timing_.duration <= 0 || elapsed >= legs * timing_.duration)
        return timing_.autoreverses ? 0 : 1;
    const double leg = elapsed / timing_.duration;
    const double fraction = leg - std::floor(leg);
    const bool returning = timing_.autoreverses && std::fmod(leg, 2) >= 1;
    return ease(timing_.curve, returning ? 1 - fraction : fraction);
}

void AnimationRun::finish() {
    over_ = true;
    for (const auto& view : std::exchange(views_, {}))
        view.notify(&View::dropFinishedTracks);
    if (const auto completion = std::exchange(completion_, nullptr))
        completion(!interrupted_);
}

void animate(const Timing& timing, const std::function<void()>& changes, Completion completion) {
    runBlock(std::make_shared<AnimationRun>(timing, std::move(completion)), changes);
}

void animate(double duration, const std::function<void()>& changes, Completion completion) {
    animate(Timing{duration}, changes, std::move(completion));
}

void animateIf(bool animated, double duration, const std::function<void()>& changes, Completion completion) {
    if (animated) {
        animate(duration, changes, std::move(completion));
        return;
    }
    changes();
    if (completion)
        base::post([completion = std::move(completion)] { completion(true); });
}

void withoutAnimation(const std::function<void()>& changes) {
    runBlock(nullptr, changes);
}

double ease(Curve curve, double fraction) {
    const double angle = fraction * std::numbers::pi / 2;
    switch (curve) {
    case Curve::EaseInOut: return fraction * fraction * (3 - 2 * fraction);
    case Curve::EaseIn: return 1 - std::cos(angle);
    case Curve::EaseOut: return std::sin(angle);
    case Curve::Linear: break;
    }
    return fraction;
}

double interpolate(double from, double to, double progress) {
    return std::lerp(from, to, progress);
}

QPointF interpolate(QPointF from, QPointF to, double progress) {
    return from + (to - from) * progress;
}

QRectF interpolate(const QRectF& from, const QRectF& to, double progress) {
    return {interpolate(from.topLeft(), to.topLeft(), progress), from.size() + (to.size() - from.size()) * progress};
}

QColor interpolate(const QColor& from, const QColor& to, double progress) {
    // A clear colour has no hue of its own to fade through.
    const QColor& first = from.alpha() == 0 ? to : from;
    const QColor& last = to.alpha() == 0 ? from : to;
    const auto mix = [progress](int a, int b) { return qRound(interpolate(a, b, progress)); };
    return {mix(first.red(), last.red()), mix(first.green(), last.green()), mix(first.blue(), last.blue()),
            mix(from.alpha(), to.alpha())};
}

QTransform interpolate(const QTransform& from, const QTransform& to, double progress) {
    const Decomposed a(from);
    const Decomposed b(to);
    const QPointF scale = interpolate(a.scale, b.scale, progress);
    const QPointF move = interpolate(a.move, b.move, progress);
    return QTransform(scale.x(), 0, interpolate(a.shear, b.shear, progress), scale.y(), 0, 0) *
           rotation(a.angle + std::remainder(b.angle - a.angle, kTurn) * progress) *
           QTransform::fromTranslate(move.x(), move.y());
}

double keyFrame(std::span<const double> values, double progress, std::span<const double> times) {
    const auto timeOf = [&](size_t i) { return times.empty() ? double(i) / double(values.size() - 1) : times[i]; };
    for (size_t i = 1; i < values.size(); ++i) {
        if (progress < timeOf(i))
            return interpolate(values[i - 1], values[i], (progress - timeOf(i - 1)) / (timeOf(i) - timeOf(i - 1)));
    }
    return values.back();
}

Animation spin(double secondsPerTurn) {
    return {{.duration = secondsPerTurn, .curve = Curve::Linear, .repeatCount = kForever},
            [](Appearance& look, double progress) { look.transform = rotation(progress * kTurn) * look.transform; }};
}

QTransform rotation(double radians) {
    const auto exact = [](double value) { return std::abs(value) < 1e-6 ? 0 : value; };
    const double sine = exact(std::sin(radians));
    const double cosine = exact(std::cos(radians));
    const double length = std::hypot(sine, cosine);
    return {cosine / length, sine / length, -sine / length, cosine / length, 0, 0};
}

QTransform scaling(double factor) {
    return QTransform::fromScale(factor, factor);
}

}  // namespace ui
