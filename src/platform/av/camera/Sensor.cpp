#include "platform/av/camera/Sensor.h"

#include "platform/av/camera/Framing.h"
#include "platform/av/camera/Light.h"
#include "platform/base/Clock.h"

#include <QPainter>

#include <numbers>

namespace av::camera {
namespace {

/// Down to this scale, bilinear sampling still takes in nearly every pixel.
constexpr double kSmallestDirectScale = 0.75;

/// The share of the way to the metered gain that each frame goes.
constexpr double kExposureSpeed = 0.25;
constexpr double kDeepestDefocus = 0.7;
/// What lies this near to the last point of focus is sharp already, so the lens does not hunt for it.
constexpr double kSharpRadius = 0.1;
constexpr double kFlashGain = 0.2;
constexpr double kTorchGain = 0.15;
/// Below this brightness a light that is set to Auto comes on.
constexpr double kDimScene = 0.2;

bool isLit(LightMode mode, double brightness) {
    return mode == LightMode::On || (mode == LightMode::Auto && brightness < kDimScene);
}

double torchGain(const Camera& camera, double brightness) {
    return isLit(camera.torchMode(), brightness) ? 1 + kTorchGain * camera.torchLevel() : 1;
}

/// A flat view, bent into a cylinder and seen from its axis by a lens whose focal length is the frame's long side.
QImage seenFromInside(const QImage& flat) {
    constexpr int kStripWidth = 4;
    const double focal = std::max(flat.width(), flat.height());
    const QPointF middle = QRectF(flat.rect()).center();
    const auto angleAt = [&](double x) { return std::atan((x - middle.x()) / focal); };

    QImage frame = flat.copy();
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int x = 0; x < frame.width(); x += kStripWidth) {
        const double left = angleAt(x);
        const double right = angleAt(x + kStripWidth);
        const double height = flat.height() * std::cos((left + right) / 2);
        const QRectF source(middle.x() + focal * left, middle.y() - height / 2, focal * (right - left), height);
        // A brush samples across the strip's edges, where drawImage() would leave seams.
        const double stretchX = kStripWidth / source.width();
        const double stretchY = flat.height() / height;
        QBrush brush(flat);
        brush.setTransform({stretchX, 0, 0, stretchY, x - source.x() * stretchX, -source.y() * stretchY});
        painter.fillRect(x, 0, kStripWidth, frame.height(), brush);
    }
    return frame;
}

}  // namespace

QImage Shot::draw() const {
    // Sampling along columns costs several times as much as sampling along rows and turning the result.
    if (toFrame.isRotating()) {
        const QTransform turnedBack(0, -1, 1, 0, 0, size.width());
        return Shot{picture, toFrame * turnedBack, size.transposed(), surrounds, gain}.draw().transformed(
            QTransform().rotate(90));
    }

    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::black);
    {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the built-in scene is ever seen past its sides, where every other copy of it is a reflection.
        const QRectF seen = toFrame.inverted().mapRect(QRectF(frame.rect()).adjusted(0.25, 0.25, -0.25, -0.25));
        const double width = picture.width();
        for (auto copy = static_cast<int>(std::floor(seen.left() / width)); copy * width < seen.right(); ++copy) {
            const bool reflected = copy % 2 != 0;
            painter.setTransform(QTransform(reflected ? -1 : 1, 0, 0, 1, (copy + reflected) * width, 0) * toFrame);
            painter.drawImage(0, 0, picture);
        }
    }
    if (surrounds)
        frame = seenFromInside(frame);
    applyGain(frame, gain);
    return frame;
}

Sensor::Sensor(SourceName name) : name_(std::move(name)), source_(Source::open(name_)), opened_(base::now()) {}

std::optional<VideoFrame> Sensor::frame(const Camera& camera, Preset preset, const Connection& connection) {
    std::optional<Shot> shot = compose(camera.position(), preset, connection, frameSize);
    if (!shot)
        return std::nullopt;
    if (isScene() || name_.kind == SourceName::Kind::Picture)
        useReducedCopy(*shot);

    VideoFrame frame{shot->draw(), base::now()};
    brightness_ = brightnessOf(frame.pixels);
    frame.exposure = exposureFor(brightness_, meteredGain_);
    if (isScene())
        respond(camera, connection, frame.pixels);
    return frame;
}

std::optional<Shot> Sensor::still(const Camera& camera, Preset preset, const Connection& connection) {
    std::optional<Shot> shot = compose(camera.position(), preset, connection, stillSize);
    if (shot && isScene()) {
        const double light = isLit(camera.flashMode(), brightness_) ? 1 + kFlashGain : torchGain(camera, brightness_);
        shot->gain = meteredGain_ * light;
    }
    return shot;
}

std::optional<Shot> Sensor::compose(CameraPosition position, Preset preset, const Connection& connection,
                                    Sizing sizing) {
    const Seconds time = std::max(base::now() - opened_, 0.0);
    const QImage picture = source_->pictureAt(time);
    if (picture.isNull())
        return std::nullopt;

    const QSize size = sizing(preset, picture.size());
    const int turn = turnInFrame(device::orientation(), position, connection.orientation);
    QRectF view = widestView(picture.size(), size, turn);
    if (isScene()) {
        if (const bool narrow = preset == Preset::Vga; !gaze_ || gaze_->isNarrow() != narrow)
            gaze_.emplace(narrow, device::scenePan());
        view = gaze_->viewAt(time, device::scenePan(), view, picture.size());
    }
    view = scaledAboutCentre(view, 1 / std::max(connection.scaleAndCropFactor, 1.0));
    return Shot{picture, viewToFrame(view, size, turn, connection.mirrored), size, isScene() && gaze_->isNarrow()};
}

void Sensor::useReducedCopy(Shot& shot) {
    const double scale = std::sqrt(std::abs(shot.toFrame.determinant()));
    if (scale >= kSmallestDirectScale)
        return;
    const QSizeF full = shot.picture.size();
    if (const QSize size = (full * scale).toSize().expandedTo({1, 1}); reduced_.size() != size)
        reduced_ = shot.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shot.picture = reduced_;
    shot.toFrame.scale(full.width() / reduced_.width(), full.height() / reduced_.height());
}

void Sensor::respond(const Camera& camera, const Connection& connection, QImage& pixels) {
    if (camera.mode(Control::Exposure) != ControlMode::Locked) {
        const QPointF point = pointInFrame(camera.pointOfInterest(Control::Exposure), connection);
        meteredGain_ += (gainForPoint(pixels, point) - meteredGain_) * kExposureSpeed;
    }
    applyGain(pixels, meteredGain_ * torchGain(camera, brightness_));
    moveLens(camera, pixels);
}

void Sensor::moveLens(const Camera& camera, QImage& pixels) {
    const QPointF target = camera.pointOfInterest(Control::Focus);
    const double progress = camera.progress(Control::Focus);
    if (progress >= 1)
        focusedAt_ = target;
    else if (QLineF(focusedAt_, target).length() > kSharpRadius)
        defocus(pixels, kDeepestDefocus * std::sin(progress * std::numbers::pi));
}

}  // namespace av::camera
